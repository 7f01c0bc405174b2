/*
 * Pins down how relative names become paths inside the files folder and how files there are
 * written, described and deleted. A name that would leave the folder becomes an empty path, which
 * the other calls then refuse, so callers may pass it on unchecked. The last test sends a record
 * through local storage.
 */
#include "foundation/content/FileManager.h"

#include "engine/host/Folders.h"
#include "foundation/content/LocalStorageManager.h"
#include "support/SceneTest.h"

#include <utime.h>

#include <filesystem>

namespace Orvell::FileManager {
namespace {

using FileManagerTest = SceneTest;
using namespace std::string_view_literals;

TEST_F(FileManagerTest, APathNeverLeavesTheFilesFolder)
{
    const std::string root = Service<Folders>().files;
    // Leading slashes, a dot and a folder undone by two dots all fall away, leaving a/b.png each
    // time.
    for (const char* inside : {"a/b.png", "/a/b.png", "//a/./x/../b.png"}) {
        EXPECT_EQ(FileManager::GetPersistentDataPath(inside), root + "/a/b.png") << inside;
    }
    EXPECT_EQ(FileManager::GetPersistentDataPath(""), root);

    // The sv literals keep the length, so the name with a zero byte arrives whole and not cut down
    // to two dots.
    for (const std::string_view outside :
         {".."sv, "/../settings.json"sv, "a/../../x"sv, "../files2/x"sv, "..\0/files/x"sv}) {
        const std::string path = FileManager::GetPersistentDataPath(outside);
        EXPECT_EQ(path, "") << outside;
        EXPECT_FALSE(FileManager::WriteBinary(path, "x"));
        EXPECT_FALSE(FileManager::ReadBinary(path));
        EXPECT_EQ(FileManager::GetTimeStamp(path), -1);
    }
    // This name resolves to the files folder itself, which is inside but is no file to write.
    EXPECT_FALSE(FileManager::WriteBinary(FileManager::GetPersistentDataPath("a/.."), "x"));
}

TEST_F(FileManagerTest, WritesDescribesAndDeletesFiles)
{
    const std::string root = FileManager::GetPersistentDataPath("");
    const std::string path = FileManager::GetPersistentDataPath("new/folder/file");
    ASSERT_TRUE(FileManager::WriteBinary(path, "abc"));
    const utimbuf written{10, 10};
    utime(path.c_str(), &written);
    // Read-only, so that the deletion below is shown to cope with such a file.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);

    EXPECT_EQ(FileManager::GetHash(path), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(FileManager::GetTimeStamp(path), 10);
    EXPECT_EQ(FileManager::GetTimeStamp(root), -1);

    EXPECT_TRUE(FileManager::DeleteAllFilesInDirectory(root));
    EXPECT_TRUE(std::filesystem::is_empty(root));
    EXPECT_EQ(FileManager::GetHash(path), std::nullopt);
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(FileManager::DeleteFile(path));
}

TEST_F(FileManagerTest, ALocalRecordComesBackAsItWasSaved)
{
    namespace Storage = DebugUtilities::LocalStorageManager;
    EXPECT_TRUE(Storage::Load("record")->IsNull());

    const JsonObject record{{"name", "若武者"}, {"level", 3}};
    ASSERT_TRUE(Storage::Save("record", record));
    EXPECT_EQ(Storage::Load("record")->AsObject(), record);
}

} // namespace
} // namespace Orvell::FileManager
