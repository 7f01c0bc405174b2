/*
 * Checks how saved pictures are read, and what happens to a copy that cannot be used. A read
 * answers at once with a texture, with word that one is coming, or with neither, and a callback
 * tells the reader when a fetch is over. What the copy holds decides its fate: a torn picture is
 * deleted and fetched again, a whole one that cannot be shown is kept, and a file that is no
 * picture is left alone. Each test therefore watches the file, the request count and the logged
 * errors together.
 */
#include "foundation/content/SavedPictures.h"

#include "engine/data/Files.h"
#include "foundation/content/FileManager.h"
#include "support/SampleContent.h"
#include "support/SceneTest.h"

#include <filesystem>

namespace {

using Lumbra::SavedPictures;
using Orvell::FileManager::FileManager;

constexpr char kPath[] = "client_files/job/job007.png";

/// A whole picture of one pixel in a format that the game does not show.
std::string Gif()
{
    constexpr char kBytes[] = "GIF89a\x01\0\x01\0\x80\0\0\xFF\xFF\xFF\0\0\0,\0\0\0\0\x01\0\x01\0"
                              "\0\x02\x02\x44\x01\0;";
    // The bytes contain zeros, so the length is given; the one taken off is the literal's closing
    // zero.
    return {kBytes, sizeof kBytes - 1};
}

// Counts the matching lines, so that a test can tell one report from a repeated one.
long Logged(const std::vector<std::string>& errors, std::string_view text)
{
    return std::ranges::count_if(
        errors, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

class SavedPicturesTest : public SceneTest {
protected:
    // The first 45 bytes begin as a picture and then break off, so each test starts with a torn
    // copy at kPath.
    SavedPicturesTest() { EXPECT_TRUE(Files::Write(saved, SampleContent::Png().substr(0, 45))); }

    const std::string saved = FileManager::GetPersistentDataPath(kPath);
};

TEST_F(SavedPicturesTest, ATornCopyIsDeletedAndFetchedAgainOnceForAllWhoAskMeanwhile)
{
    http.On(kPath).Reply(SampleContent::Png());
    int told = 0;
    const SavedPictures::Found first = SavedPictures::Read(kPath, [&] { ++told; });
    EXPECT_FALSE(first.texture);
    EXPECT_TRUE(first.isComing);
    // The torn copy goes at once, before the new one has arrived, so no later read can meet it.
    EXPECT_FALSE(Files::Exists(saved));
    EXPECT_TRUE(TakeError("job007.png is damaged"));
    // The second reader finds no file at all, yet joins the fetch already under way instead of
    // being told that nothing is there.
    EXPECT_TRUE(SavedPictures::Read(kPath, [&] { ++told; }).isComing) << "though it is deleted";

    ASSERT_TRUE(RunPacedUntil([&] { return told == 2; }, 5s));
    // Two readers were told, but one request served them both.
    EXPECT_EQ(http.Count(), 1);
    EXPECT_EQ(http.Last().Path(), std::string("/") + kPath) << "where the resource download got it";
    EXPECT_EQ(Files::Read(saved).ValueOr(""), SampleContent::Png());
    const SavedPictures::Found fresh = SavedPictures::Read(kPath);
    ASSERT_TRUE(fresh.texture);
    EXPECT_EQ(fresh.texture->Pixels()[0], 255);
}

TEST_F(SavedPicturesTest, ATornCopyThatCannotBeFetchedAgainStaysMissingAndIsAskedForOnce)
{
    // The fetch fails in three ways: an error status, a good reply that holds no picture, and no
    // reply.
    const std::vector<std::pair<std::string, std::function<void()>>> answers = {
        {"not on the server", [&] { http.Once(kPath).Status(404, "Not Found"); }},
        {"no picture", [&] { http.Once(kPath).Reply("<html>"); }},
        {"no connection", [&] { http.Once(kPath).Fail(); }},
    };
    for (const auto& [answer, give] : answers) {
        SCOPED_TRACE(answer);
        // All rounds use the same path, so the count has to start again from zero for each.
        http.ForgetRequests();
        // A torn copy saved anew is fetched anew, although the round before gave up on this same
        // path.
        ASSERT_TRUE(Files::Write(saved, SampleContent::Png().substr(0, 45)));
        give();
        bool isTold = false;
        EXPECT_TRUE(SavedPictures::Read(kPath, [&] { isTold = true; }).isComing);
        // The reader is told of a failure too; otherwise it would wait for good.
        ASSERT_TRUE(RunPacedUntil([&] { return isTold; }, 5s));
        EXPECT_TRUE(TakeError("is damaged"));
        EXPECT_TRUE(TakeError("cannot be fetched again"));
        const SavedPictures::Found again = SavedPictures::Read(kPath);
        EXPECT_FALSE(again.texture);
        // After the failed fetch a read no longer promises a picture, so a new reader does not
        // wait for one.
        EXPECT_FALSE(again.isComing);
        EXPECT_FALSE(Files::Exists(saved));
        // Steps on so that a second request, if one were started by the read above, would show in
        // the count.
        Step(3);
        EXPECT_EQ(http.Count(), 1);
    }
}

TEST_F(SavedPicturesTest, AFreshCopyThatCannotBeSavedIsShownToThoseWhoWaitForItAndWhoAskLater)
{
    http.On(kPath).Reply(SampleContent::Png());
    TexturePtr shown;
    // The callback reads again, as a waiting figure would, and must get the fetched texture
    // although no file backs it.
    EXPECT_TRUE(
        SavedPictures::Read(kPath, [&] { shown = SavedPictures::Read(kPath).texture; }).isComing);
    EXPECT_TRUE(TakeError("is damaged"));
    // A folder where the copy should be keeps it from being written.
    ASSERT_TRUE(FileManager::CreateDirectory(saved));
    ASSERT_TRUE(RunPacedUntil([&] { return http.Count() == 1; }, 5s));
    Step(3);
    EXPECT_TRUE(TakeError("cannot write"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Pixels()[0], 255);

    // A figure made after the fetch, as the next wave's, shows it too, without a fetch of its own.
    const SavedPictures::Found later = SavedPictures::Read(kPath, [] {});
    // The very same texture, not an equal one: it was kept in memory after the write failed.
    EXPECT_EQ(later.texture, shown);
    EXPECT_FALSE(later.isComing);
    Step(3);
    EXPECT_EQ(http.Count(), 1);

    // Once a copy is saved there after all, that is the picture.
    ASSERT_TRUE(std::filesystem::remove(saved));
    ASSERT_TRUE(Files::Write(saved, SampleContent::PlainPng(2, 2)));
    const SavedPictures::Found saved = SavedPictures::Read(kPath);
    ASSERT_TRUE(saved.texture);
    // The size shows that the file on disk now goes before the texture kept in memory.
    EXPECT_EQ(saved.texture->Size(), Vec2(2, 2));
}

TEST_F(SavedPicturesTest, APictureIsReadFromItsCopyWhateverItsName)
{
    // The server names boss icons, backgrounds and slot pictures freely.
    for (const std::string path :
         {"client_files/solo/boss/oni", "client_files/slot/texture/reel_7.img",
          "client_files/gvc/bg/stage2.png.1", "img/usolo/bg/sky.webp"}) {
        SCOPED_TRACE(path);
        // The same picture is saved under no ending, an unknown one, a numbered one and one of
        // another format; the contents alone must decide.
        ASSERT_TRUE(Files::Write(FileManager::GetPersistentDataPath(path), SampleContent::Png()));
        const SavedPictures::Found read = SavedPictures::Read(path);
        ASSERT_TRUE(read.texture);
        EXPECT_EQ(read.texture->Pixels()[0], 255);
        EXPECT_TRUE(SavedPictures::ReadOrDiscard(path).texture);
        EXPECT_TRUE(SavedPictures::Decode(path, SampleContent::Png()).texture);
    }
    Step(3);
    // Copies that can be read cause no request.
    EXPECT_EQ(http.Count(), 0);
}

TEST_F(SavedPicturesTest, ATornCopyIsKnownByWhatItHoldsWhateverItsName)
{
    // The server names boss icons and monsters without an ending; what a cut write leaves of a
    // picture still begins as one, or holds nothing at all.
    const std::string png = SampleContent::PlainPng(64, 64);
    // What is left ranges from 150 bytes down to none, and two bytes are still enough to be taken
    // for the start of a picture. One entry gives its length because it contains a zero, at which
    // a plain literal would end.
    const std::pair<std::string, std::string> torn[] = {
        {"client_files/solo/hunt/oni", png.substr(0, 150)},
        {"client_files/gvc/boss/icon_3", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10)},
        {"client_files/slot/texture/reel_7.img", ""},
        {"client_files/solo/hunt/imp", "\x89P"},
    };
    for (const auto& [path, bytes] : torn) {
        SCOPED_TRACE(path);
        // Each path gets one good answer, and the count starts afresh so that it speaks for this
        // path alone.
        http.ForgetRequests();
        http.Once(path).Reply(SampleContent::Png());
        const std::string file = FileManager::GetPersistentDataPath(path);
        ASSERT_TRUE(Files::Write(file, bytes));
        bool isTold = false;
        EXPECT_TRUE(SavedPictures::Read(path, [&] { isTold = true; }).isComing);
        EXPECT_TRUE(TakeError("is damaged"));
        EXPECT_FALSE(Files::Exists(file));
        ASSERT_TRUE(RunPacedUntil([&] { return isTold; }, 5s));
        EXPECT_EQ(http.Count(), 1);
        const SavedPictures::Found fresh = SavedPictures::Read(path);
        ASSERT_TRUE(fresh.texture);
        EXPECT_EQ(fresh.texture->Pixels()[0], 255);
    }
}

TEST_F(SavedPicturesTest, AWholePictureThatCannotBeShownIsKeptAndToldOnceUntilAnotherIsSaved)
{
    // One picture is in a format that is not shown, one is a single pixel too wide and one a
    // single pixel too high, so both sides are held to the limit.
    const std::pair<std::string, std::string> whole[] = {
        {kPath, Gif()},
        {"client_files/gvc/bg/wide.png", SampleContent::PlainPng(Texture::kMaxSide + 1, 1)},
        {"client_files/solo/boss/oni", SampleContent::PlainPng(1, Texture::kMaxSide + 1)},
    };
    for (const auto& [path, bytes] : whole) {
        SCOPED_TRACE(path);
        http.ForgetRequests();
        const std::string file = FileManager::GetPersistentDataPath(path);
        ASSERT_TRUE(Files::Write(file, bytes));
        bool isTold = false;
        // As the figures of one visit read it, and those of the next.
        for (int reader = 0; reader < 3; ++reader) {
            const SavedPictures::Found read = SavedPictures::Read(path, [&] { isTold = true; });
            EXPECT_FALSE(read.texture);
            EXPECT_FALSE(read.isComing);
        }
        // Bytes handed in directly get the same verdict as the saved copy, with no fetch to wait
        // for.
        EXPECT_FALSE(SavedPictures::Decode(path, bytes).isComing);
        const SavedPictures::Found forLoader = SavedPictures::ReadOrDiscard(path);
        EXPECT_FALSE(forLoader.isComing);
        EXPECT_TRUE(forLoader.cannotBeShown) << "so that no download stands in for it";
        // Five calls have met the picture by now, three reads, one decode and one read for a
        // loader, and together they log one line.
        EXPECT_EQ(Logged(errors, "cannot be shown"), 1);
        EXPECT_TRUE(TakeError(file + " cannot be shown"));
        Step(3);
        // The file is untouched: fetching it again would bring the same picture that cannot be
        // shown.
        EXPECT_EQ(Files::Read(file).ValueOr(""), bytes);
        EXPECT_EQ(http.Count(), 0);
        // No fetch was started, so there is nothing to call the reader back for.
        EXPECT_FALSE(isTold);

        // The copy that the resource download saves when the server changes the file is read
        // afresh.
        ASSERT_TRUE(Files::Write(file, SampleContent::Png()));
        const SavedPictures::Found replaced = SavedPictures::Read(path);
        ASSERT_TRUE(replaced.texture);
        EXPECT_EQ(replaced.texture->Pixels()[0], 255);
        // The same bytes as at first, saved again after a good picture, are judged and logged
        // anew, so the verdict belongs to the saved copy and not to the path for good.
        ASSERT_TRUE(Files::Write(file, bytes));
        EXPECT_FALSE(SavedPictures::Read(path).texture);
        EXPECT_TRUE(TakeError("cannot be shown")) << "another copy, told of once more";
    }
}

TEST_F(SavedPicturesTest, AFileThatIsNoPictureIsNeitherDeletedNorFetched)
{
    // The server names the file; a table, a sound or a bundle named in a picture's place stays.
    const std::pair<std::string, std::string> others[] = {
        {"client_files/json/sol_rect.json", "[]"},
        {"client_files/solo/hunt/table", R"({"oni":1})"},
        {"client_files/sound/Android/se/201.mp3", std::string("ID3\x04\0\0\0\0\0\0", 10)},
        {"client_files/asset_bundle002/Android/common_materials", SampleContent::BundleFile()},
    };
    for (const auto& [path, bytes] : others) {
        SCOPED_TRACE(path);
        const std::string file = FileManager::GetPersistentDataPath(path);
        ASSERT_TRUE(Files::Write(file, bytes));
        bool isTold = false;
        const SavedPictures::Found read = SavedPictures::Read(path, [&] { isTold = true; });
        EXPECT_FALSE(read.texture);
        EXPECT_FALSE(read.isComing);
        EXPECT_FALSE(SavedPictures::Decode(path, bytes, [&] { isTold = true; }).isComing);
        EXPECT_FALSE(SavedPictures::Read(path).isComing);
        EXPECT_FALSE(SavedPictures::ReadOrDiscard(path).isComing);
        // Two reads, a decode and a read for a loader met the file, and one line was logged for
        // the four of them.
        EXPECT_EQ(Logged(errors, "is no picture, so it is left as it is"), 1) << "one file, once";
        EXPECT_TRUE(TakeError("is no picture, so it is left as it is"));
        // Being called damaged is what leads to deletion and a fetch, so that message must not
        // appear here.
        EXPECT_FALSE(TakeError("is damaged"));
        Step(3);
        // The bytes are compared, not just the presence of the file, so a rewritten one would be
        // noticed as well.
        EXPECT_EQ(Files::Read(file).ValueOr(""), bytes);
        EXPECT_EQ(http.Count(), 0);
        EXPECT_FALSE(isTold);
    }

    // A picture's name in capitals is still one: what it holds is a picture not shown, which no
    // download replaces.
    const std::string upper = "client_files/gvc/ONI.PNG";
    ASSERT_TRUE(Files::Write(FileManager::GetPersistentDataPath(upper), "[]"));
    // The contents are the same two characters as in the table above, which was left as no
    // picture; here the ending alone makes the difference, and case does not matter to it.
    EXPECT_TRUE(SavedPictures::ReadOrDiscard(upper).cannotBeShown);
    EXPECT_TRUE(TakeError("ONI.PNG cannot be shown"));
}

} // namespace
