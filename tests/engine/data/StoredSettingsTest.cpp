/*
 * Saves settings to a file in a temporary folder and opens the same path again to see what was
 * kept. Changes reach the disk without a separate save call, which is why a fresh `Opened()` can
 * check them. The later tests damage the file, make writing fail or leave a partial copy behind,
 * and expect the last good values to remain.
 */
#include "engine/data/StoredSettings.h"

#include "engine/data/Files.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace {

class StoredSettingsTest : public WorldTest {
protected:
    StoredSettings Opened() const
    {
        StoredSettings settings;
        settings.Open(path);
        return settings;
    }

    // Must stay declared before `path`, whose initializer reads it.
    TemporaryFolder folder;
    std::string path = folder.Path() + "/new/settings.json";
};

TEST_F(StoredSettingsTest, LastBetweenRuns)
{
    StoredSettings first = Opened();
    first.SetInt("rate", 3);
    first.SetString("page", "\"兵\"\n");
    // This byte is not valid UTF-8. Storing it must not make the file unreadable for the other
    // settings.
    first.SetString("bytes", "\xff");
    first.SetInt("gone", 1);
    first.Remove("gone");

    const StoredSettings second = Opened();
    EXPECT_EQ(second.GetInt("rate"), 3);
    EXPECT_EQ(second.GetString("page"), "\"兵\"\n");
    // A value of another kind counts as absent, so the default is returned.
    EXPECT_EQ(second.GetInt("page", 7), 7);
    EXPECT_FALSE(second.Has("gone"));
}

TEST_F(StoredSettingsTest, SetEveryDamagedFileAside)
{
    // The first text is cut off; the second is valid JSON but not an object. Both are moved aside
    // under different names, so the second does not replace the first.
    for (const char* damaged : {"{\"cut", "[]"}) {
        ASSERT_TRUE(Files::Write(path, damaged));
        Opened().SetInt("rate", 1);
        EXPECT_TRUE(TakeError("set aside"));
    }
    EXPECT_EQ(*Files::Read(path + ".damaged"), "{\"cut");
    EXPECT_EQ(*Files::Read(path + ".2.damaged"), "[]");
    EXPECT_EQ(Opened().GetInt("rate"), 1);
}

TEST_F(StoredSettingsTest, StayWholeWhenTheDiskIsFull)
{
    StoredSettings settings = Opened();
    settings.SetInt("rate", 3);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // `{"rate":3}` fits into 20 bytes, but the text of 100 characters does not. The hard limit
    // stays as it was, since an unprivileged process could not raise it again.
    const rlimit tiny{20, usual.rlim_max};
    // The default action of this signal ends the process. Ignored, it lets the write fail with an
    // ordinary error.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    settings.SetString("page", std::string(100, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_TRUE(TakeError("cannot write"));
    EXPECT_EQ(Opened().GetInt("rate"), 3);
    // A single entry means that the failed write left no temporary copy.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() + "/new"), {}), 1);
}

TEST_F(StoredSettingsTest, OpeningSweepsAWriteThatWasCutShort)
{
    Opened().SetInt("rate", 3);
    // What a write killed before its rename leaves behind.
    std::filesystem::copy_file(path, Files::UnfinishedName(path));
    // Four bytes stand for a partial write, which opening must neither read as settings nor leave
    // in the folder.
    std::filesystem::resize_file(Files::UnfinishedName(path), 4);

    EXPECT_EQ(Opened().GetInt("rate"), 3);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() + "/new"), {}), 1);
}

} // namespace
