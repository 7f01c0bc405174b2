/*
 * Follows a resource download from the choice of files to the saved result. A list of paths, sizes
 * and times goes in, files that are absent or older than the server's are fetched in turn, and
 * packed bundles are saved unpacked. The fixture collects finishes and errors in one list and
 * progress in another, so the tests can check both which event came and that no second one
 * followed. The list must be set before a download is started.
 */
#include "foundation/content/ResourceManageOperator.h"

#include "engine/data/Compression.h"
#include "engine/data/Files.h"
#include "foundation/content/FileManager.h"
#include "foundation/content/GZipUtil.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/net/WWWClient.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace {

using namespace Lumbra;
using Orvell::FileManager::FileManager;
using testing::ElementsAre;
using testing::StartsWith;

// Read as seconds, this is more than three thousand years after 1970, so a file on disk is always
// older and gets fetched.
constexpr double kFuture = 1e11;

class ResourceManageOperatorTest : public SceneTest {
protected:
    ResourceManageOperatorTest()
    {
        downloader->AddOnFinishAction(downloader, [this] { endings.emplace_back("finished"); });
        downloader->AddOnErrorAction(downloader,
                                     [this](std::string why) { endings.push_back(why); });
        downloader->AddOnProgressAction(
            downloader, [this](double files, double count, double bytes, double total) {
                // Files done of all files, then bytes done of all bytes.
                progress.push_back(fmt::format("{}/{} {}/{}", files, count, bytes, total));
            });
    }

    static std::string PathOf(std::string_view file)
    {
        return FileManager::GetPersistentDataPath(file);
    }
    static std::string Stored(std::string_view file)
    {
        return Files::Read(PathOf(file)).ValueOr("missing");
    }

    /// Runs a download and gives the event that ended it.
    std::string Download()
    {
        // An ending left from an earlier run would satisfy the wait below at once.
        endings.clear();
        downloader->StartDownloadProceccess();
        EXPECT_TRUE(RunUntil([&] { return !endings.empty(); }, 40s));
        // Extra steps give a second ending time to arrive; the joined text would then match no
        // expected one.
        Step(2);
        return Join(endings, " and ");
    }

    Ref<ResourceManageOperator> downloader = Instantiate("Operator").Add<ResourceManageOperator>();
    std::vector<std::string> endings;
    std::vector<std::string> progress;
};

TEST_F(ResourceManageOperatorTest, ChoosesOnlyWhatIsMissingOrOlderThanTheServers)
{
    ASSERT_TRUE(Files::Write(PathOf("here"), "x"));
    const auto written = static_cast<double>(FileManager::GetTimeStamp(PathOf("here")));
    // Sizes are picked so that the sum tells which entries were chosen: 10 + 20 + 100 = 130. Equal
    // times leave out the 1 and the 2, one second more brings in the 10 and the 20, and an absent
    // file is taken whatever its time. The packed name is judged by the unpacked file, here.
    downloader->SetResourceList({{"/here", 1, written},
                                 {"/here.assetbundle.zip", 2, written},
                                 {"/here", 10, written + 1},
                                 {"/here.assetbundle.zip", 20, written + 1},
                                 {"/absent", 100, 0, true}});
    EXPECT_EQ(downloader->GetTargetSize(), 130);
}

TEST_F(ResourceManageOperatorTest, FetchesInTurnUnpacksBundlesAndReportsProgress)
{
    GlobalDefine::SetResourceDownloadDomain("files.test");
    http.On("a/table.json").Reply("table");
    http.On("b.assetbundle.zip").Reply(Deflate("bundle"));
    // Held open so that progress can be read in the middle of the first file.
    http.Hold("a/table.json");
    downloader->SetResourceList({{"/a/table.json", 100, 1}, {"/b.assetbundle.zip", 50, 1}});
    downloader->StartDownloadProceccess();
    http.SetProgress("a/table.json", 0.5);
    Step(2);
    // Half of 100 bytes is 50 of 150, and a file under way is not yet counted as done.
    EXPECT_EQ(progress.back(), "0/2 50/150");
    EXPECT_EQ(http.Last().url, "http://files.test/a/table.json");
    EXPECT_EQ(http.Last().headers, (HttpHeaders{{"User-Agent", WWWClient::GetUserAgent()}}));

    http.Release("a/table.json");
    Step(6);
    EXPECT_THAT(endings, ElementsAre("finished"));
    EXPECT_EQ(progress.back(), "2/2 150/150");
    EXPECT_EQ(Stored("a/table.json"), "table");
    EXPECT_EQ(Stored("b"), "bundle");
    // Only the unpacked file remains, under the name without its ending.
    EXPECT_EQ(Stored("b.assetbundle.zip"), "missing");

    ResourceManageOperator::RemoveAllResources();
    EXPECT_EQ(Stored("a/table.json"), "missing");
}

TEST_F(ResourceManageOperatorTest, ARestartAfterAFailureGoesOnWithTheFailedFile)
{
    http.On("*").Reply("data");
    http.Once("second").Fail("Connection refused");
    // The two single answers are used up in order: the first try is refused, the second stalls
    // past the time limit, and the third gets the general answer.
    http.Once("second").After(60s);
    downloader->SetResourceList({{"/first", 1, 1}, {"/second", 1, 1}});

    EXPECT_EQ(Download(), "[request error]http://game.test/second : Connection refused");
    EXPECT_EQ(Download(), "http://game.test/second: is timeouted");
    EXPECT_EQ(Download(), "finished");
    // The first file was saved before the failure, so neither restart asks for it again.
    EXPECT_EQ(http.Count("first"), 1);
    EXPECT_EQ(Stored("second"), "data");
}

TEST_F(ResourceManageOperatorTest, WhatCannotBeSavedIsAnErrorAndLeavesTheOldFileWhole)
{
    ASSERT_TRUE(Files::Write(PathOf("old"), "old"));
    const std::string packed = Deflate("a bundle that is cut short on its way");
    http.On("*").Reply(packed.substr(0, packed.size() / 2));
    // Three ways to fail at saving: a packed file cut in half, a path that needs a folder where
    // the file old stands, and a path that leaves the files folder.
    for (const char* source : {"/old.assetbundle.zip", "/old/below", "/../escaped"}) {
        downloader->SetResourceList({{source, 1, kFuture}});
        EXPECT_THAT(Download(), StartsWith("[save error]")) << source;
    }
    // The old contents survive because the cut bundle never replaces them before it is unpacked in
    // full.
    EXPECT_EQ(Stored("old"), "old");
    EXPECT_EQ(Stored("old.assetbundle.zip"), "missing");
    EXPECT_FALSE(Files::Exists(dataFolder.Path() + "/escaped"));
}

TEST_F(ResourceManageOperatorTest, NoListIsLoggedAnEmptyOneFinishesAndAnAbortIsSilent)
{
    downloader->StartDownloadProceccess();
    EXPECT_TRUE(TakeError("not setuped request targets."));

    downloader->SetResourceList({});
    downloader->StartDownloadProceccess();
    // An empty list ends with a finish and no progress report, unlike a list that was never set,
    // which is logged as an error.
    EXPECT_TRUE(progress.empty());

    http.Hold("file");
    downloader->SetResourceList({{"/file", 1, 1}});
    downloader->StartDownloadProceccess();
    downloader->AbortDownloadProceccess();
    EXPECT_EQ(http.Cancelled("file"), 1) << "the aborted file keeps its connection";
    Step(5);
    // The one finish belongs to the empty list, so the abort added neither a finish nor an error.
    EXPECT_THAT(endings, ElementsAre("finished"));
}

TEST_F(ResourceManageOperatorTest, APackedFileIsReplacedByItsContents)
{
    ASSERT_TRUE(Files::Write(PathOf("plain"), "contents"));
    ASSERT_TRUE(GZipUtil::Compress(PathOf("plain"), PathOf("x.assetbundle.zip")));
    EXPECT_TRUE(ResourceManageOperator::DecompressAssetBundle(PathOf("x.assetbundle.zip")));
    // A path without the packed ending succeeds and the file stays as it was.
    EXPECT_TRUE(ResourceManageOperator::DecompressAssetBundle(PathOf("plain")));
    EXPECT_EQ(Stored("x"), "contents");
    EXPECT_EQ(Stored("plain"), "contents");
    EXPECT_EQ(Stored("x.assetbundle.zip"), "missing");
}

} // namespace
