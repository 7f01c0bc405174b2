/*
 * Covers three ways files reach the game: shipped files copied to the files folder, a queue of
 * downloads, and a background image read from the shipped folder. The fixture points the built-in
 * folder at a temporary one, which Ship fills and Stored compares with what was saved.
 */
#include "engine/data/Compression.h"
#include "engine/data/Files.h"
#include "engine/host/Folders.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/content/BackImageLoader.h"
#include "foundation/content/BuiltInResourceManager.h"
#include "foundation/content/FileDownload.h"
#include "support/SampleContent.h"
#include "support/SceneTest.h"

namespace {

class FileLoadersTest : public SceneTest {
protected:
    FileLoadersTest() { Service<Folders>().builtin = builtIn.Path(); }

    void Ship(const std::string& path, std::string_view bytes)
    {
        ASSERT_TRUE(Files::Write(builtIn.Path() + "/" + path, bytes));
    }
    static std::string Stored(const std::string& path)
    {
        // An absent file reads as a word of its own, so it cannot be confused with an empty one.
        return Files::Read(Service<Folders>().files + "/" + path).ValueOr("missing");
    }

    TemporaryFolder builtIn;
};

TEST_F(FileLoadersTest, BuiltInFilesThatAreNotThereYetAreCopiedAndUnpacked)
{
    auto& manager = BuiltInResourceManager::Instance();
    EXPECT_FALSE(manager.Scan());
    Ship("BuiltIn/deep/duel.assetbundle.zip", Deflate("bundle"));
    Ship("BuiltIn/table", "shipped");
    Ship("BuiltIn/table.meta", "notes");
    // A file already saved under the same name wins over the shipped one, or an update would be
    // undone.
    ASSERT_TRUE(BuiltInResourceManager::SaveLocalStorage("table", "newer"));

    EXPECT_TRUE(manager.Scan());
    EXPECT_FALSE(manager.Transfer().IsRunning());
    EXPECT_EQ(Stored("deep/duel"), "bundle");
    EXPECT_EQ(Stored("table"), "newer");
    EXPECT_EQ(Stored("table.meta"), "missing");
    // Nothing is left to copy: table.meta is still not saved, but such files do not count.
    EXPECT_FALSE(manager.Scan());
}

TEST_F(FileLoadersTest, TheDownloadQueueReportsEachItemAndGoesOnAfterAFailure)
{
    http.On("maps/east").Reply("east");
    std::string reported;
    const auto report = [&](const auto&, const auto&, const std::string& file) {
        reported += file;
    };
    auto& queue = Instantiate("Queue").Add<FileDownload>();
    queue.Download({"http://one.test", "", "gone", report});
    queue.Download({"http://two.test", "maps", "east", report});
    Step(8);

    // Both names appear, in queue order, so the failed item was reported before the next one was
    // fetched.
    EXPECT_EQ(reported, "goneeast");
    EXPECT_EQ(http.Last("gone").url, "http://one.test/gone");
    EXPECT_EQ(http.Last().url, "http://two.test/maps/east");
    EXPECT_EQ(Stored("gone"), "missing");
    EXPECT_EQ(Stored("maps/east"), "east");
}

TEST_F(FileLoadersTest, ABackImageShowsOnlyBetweenLoadAndRelease)
{
    Ship("tile.png", SampleContent::Png());
    auto& image = Instantiate("Tile").Add<SpriteRenderer>();
    auto& loader = image.GetObject().Add<BackImageLoader>("tile.png");
    EXPECT_FALSE(image.IsEnabled());

    loader.Load();
    EXPECT_TRUE(loader.IsLoading());
    Step();
    EXPECT_TRUE(image.IsEnabled() && image.GetSprite() && !loader.IsLoading());

    // Released before the step in which the load would end; the late picture must not switch the
    // renderer back on.
    loader.Load();
    loader.Release();
    Step();
    EXPECT_FALSE(image.IsEnabled() || image.GetSprite());
}

} // namespace
