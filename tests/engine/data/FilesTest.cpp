/*
 * Works in a temporary folder to check that files are replaced as a whole or not at all. A write
 * first goes to a temporary copy under the name from `Files::UnfinishedName`, so a failure leaves
 * the earlier file in place, and `Files::RemoveAllUnfinished` later clears away copies that were
 * cut short.
 */
#include "engine/data/Files.h"

#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing::AllOf;
using testing::HasSubstr;

class FilesTest : public testing::Test {
protected:
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/files/job/a.png";
};

TEST_F(FilesTest, AFailedWriteNamesWhatCouldNotBeWrittenAndLeavesTheEarlierFile)
{
    ASSERT_TRUE(Files::Write(path, "earlier"));
    const std::string temporary = Files::UnfinishedName(path);
    const std::string other = folder.Path() + "/files/gvc/b.png";
    // A plain file takes the place of a parent folder, so the folder for `other` cannot be
    // created.
    ASSERT_TRUE(Files::Write(folder.Path() + "/files/gvc", "a file where a folder should be"));
    const std::string cases[][3] = {
        // What is in the way of the temporary copy.
        {path, temporary, temporary},
        {other, folder.Path() + "/files/gvc", folder.Path() + "/files/gvc"},
    };
    // A folder where the temporary copy should be keeps it from being written.
    std::filesystem::create_directory(temporary);
    for (const auto& [target, inTheWay, named] : cases) {
        SCOPED_TRACE(target);
        const Result<> written = Files::Write(target, "new");
        ASSERT_FALSE(written);
        // The colon pins down where the reported name ends. Without it, a message naming
        // `/files/gvc/b.png` would also match the expected `/files/gvc`.
        EXPECT_THAT(written.Error(), AllOf(HasSubstr("cannot write"), HasSubstr(named + ":")));
        // A failed write must not clear the obstacle away.
        EXPECT_TRUE(std::filesystem::exists(inTheWay));
    }
    EXPECT_EQ(Files::Read(path).ValueOr(""), "earlier");
}

TEST_F(FilesTest, WhatWritesCutShortLeftIsSweptFromAFolderAndItsSubfolders)
{
    const std::string root = folder.Path() + "/files";
    // The file named just `saving` resembles the folder `odd.saving` below, but it is a whole file
    // and has to stay.
    const std::string kept[] = {root + "/job/a.png", root + "/sound/se/4.mp3", root + "/saving"};
    for (const std::string& file : kept) {
        ASSERT_TRUE(Files::Write(file, "whole"));
    }
    // One leftover lies beside its finished file, the others have none; all must go, at the top
    // level as well as in subfolders.
    for (const std::string& file : {root + "/job/a.png", root + "/json/gone.json", root + "/b"}) {
        ASSERT_TRUE(Files::Write(Files::UnfinishedName(file), "cut"));
    }
    // Only files: a folder of that name is whatever the server made it.
    std::filesystem::create_directories(root + "/odd.saving/inner");

    ASSERT_TRUE(Files::RemoveAllUnfinished(root));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // Folders are skipped so that the list can be compared with `kept` alone.
        if (entry.is_regular_file()) {
            left.push_back(entry.path());
        }
    }
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(kept));
    EXPECT_TRUE(std::filesystem::is_directory(root + "/odd.saving/inner"));
    EXPECT_TRUE(Files::RemoveAllUnfinished(folder.Path() + "/none")) << "a missing folder";
}

} // namespace
