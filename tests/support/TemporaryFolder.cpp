/*
 * Has mkdtemp fill in the X's of the path in place, and passes over errors when the folder is
 * removed.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path() / "lumbra-test-XXXXXX")
{
    if (!mkdtemp(path_.data())) {
        throw std::runtime_error("Cannot make " + path_);
    }
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
