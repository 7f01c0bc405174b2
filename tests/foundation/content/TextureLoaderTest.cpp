#include "foundation/content/TextureLoader.h"

#include "engine/data/Files.h"
#include "foundation/content/FileManager.h"
#include "foundation/defines/GlobalDefine.h"
#include "support/SampleContent.h"
#include "support/SceneTest.h"

namespace {

using Lumbra::GlobalDefine;
using Orvell::FileManager::FileManager;
using SingleCampaign::TextureLoader;

constexpr char kHost[] = "http://game.test/";

class TextureLoaderTest : public SceneTest {
protected:
    TextureLoaderTest() { http.On("*").Reply(SampleContent::Png()); }

    TexturePtr FromUrl(const std::string& path)
    {
        TexturePtr texture;
        loader.LoadTexture(kHost + path, loader, [&](TexturePtr loaded) { texture = loaded; });
        Step(4);
        return texture;
    }

    TexturePtr FromFile(std::string name)
    {
        TexturePtr texture;
        loader.Start(loader.LoadTexture(kHost, "job", std::move(name),
                                        [&](TexturePtr loaded) { texture = loaded; }));
        Step(4);
        return texture;
    }

    /// From the files folder, however long decoding it aside takes.
    TexturePtr AwaitFromFile(std::string name)
    {
        const auto texture = std::make_shared<TexturePtr>();
        loader.Start(
            loader.LoadTexture(kHost, "job", std::move(name),
                               [texture](TexturePtr loaded) { *texture = std::move(loaded); }));
        EXPECT_TRUE(RunPacedUntil([&] { return *texture != nullptr; }));
        Step();
        return *texture;
    }

    TextureLoader& loader = TextureLoader::Create("Loader", 2);
    const std::string saved = FileManager::GetPersistentDataPath("job/a.png");
};

TEST_F(TextureLoaderTest, ForgetsTheOldestHoweverOftenItIsUsed)
{
    const TexturePtr first = FromUrl("a");
    FromUrl("b");
    EXPECT_EQ(FromUrl("a"), first);
    FromUrl("c");
    FromUrl("b");
    EXPECT_EQ(http.Count(), 3);
    EXPECT_NE(FromUrl("a"), first);
    EXPECT_EQ(first->Pixels()[0], 255);
}

TEST_F(TextureLoaderTest, ADownloadReplacesADamagedCopyAndIsUsedFromThenOn)
{
    ASSERT_TRUE(Files::Write(saved, SampleContent::Png().substr(0, 45)));
    SpritePtr sprite;
    const auto keep = [&](SpritePtr loaded) { sprite = std::move(loaded); };
    const TexturePtr downloaded = FromFile("a.png");
    EXPECT_TRUE(TakeError("is damaged"));
    EXPECT_EQ(http.Last().url, "http://game.test/job/a.png");
    loader.Clear();
    const TexturePtr reread = FromFile("a.png");
    EXPECT_NE(reread, downloaded);
    loader.LoadSprite(kHost, "job", "a.png", loader, keep);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture, reread);
    EXPECT_EQ(http.Count(), 1);
}

TEST_F(TextureLoaderTest, ASavedPictureDecodedAsideComesOnceItIsDecodedHoweverLongThatTakes)
{
    // Large enough to take many of this test's frames, which follow each other without a pause.
    ASSERT_TRUE(Files::Write(saved, SampleContent::PlainPng(1024, 1024)));
    loader.decodesAside = true;
    TexturePtr texture;
    bool isDecodedOnArrival = false;
    loader.Start(loader.LoadTexture(kHost, "job", "a.png", [&](TexturePtr loaded) {
        isDecodedOnArrival = loaded->IsDecoded();
        texture = std::move(loaded);
    }));
    EXPECT_FALSE(texture) << "not in the frame that asked for it";
    ASSERT_TRUE(RunPacedUntil([&] { return texture != nullptr; }));
    EXPECT_TRUE(isDecodedOnArrival);
    EXPECT_EQ(texture->Pixels()[3], 127);
    EXPECT_EQ(FromFile("a.png"), texture) << "remembered";
    EXPECT_EQ(http.Count(), 0);
}

TEST_F(TextureLoaderTest, TwoWhoAskForAPictureWhileItDecodesAsideShareOneDecoding)
{
    ASSERT_TRUE(Files::Write(saved, SampleContent::PlainPng(512, 512)));
    loader.decodesAside = true;
    std::vector<TexturePtr> textures;
    for (int caller = 0; caller < 2; ++caller) {
        loader.Start(loader.LoadTexture(kHost, "job", "a.png", [&](TexturePtr loaded) {
            textures.push_back(std::move(loaded));
        }));
    }
    ASSERT_TRUE(RunPacedUntil([&] { return textures.size() == 2; }));
    EXPECT_EQ(textures[0], textures[1]);
    EXPECT_TRUE(textures[0]->IsDecoded());
}

TEST_F(TextureLoaderTest, OneWhoJoinsADecodingGetsThePictureThoughTheFirstHasDrawnAndReleasedIt)
{
    ASSERT_TRUE(Files::Write(saved, SampleContent::PlainPng(64, 64)));
    loader.decodesAside = true;
    std::vector<TexturePtr> textures;
    // As the renderer does in the frame that the first one comes: it uploads and lets go of the
    // pixels, before the second caller next looks at the decoding that it joined.
    const auto draw = [&](TexturePtr loaded) {
        loaded->Pixels();
        loaded->ReleasePixels();
        textures.push_back(std::move(loaded));
    };
    loader.Start(loader.LoadTexture(kHost, "job", "a.png", draw));
    loader.Start(loader.LoadTexture(kHost, "job", "a.png", draw));
    ASSERT_TRUE(RunPacedUntil([&] { return textures.size() == 2; }, 3s));
    EXPECT_EQ(textures[0], textures[1]);
    EXPECT_EQ(http.Count(), 0);
}

TEST_F(TextureLoaderTest, ACopyThatDoesNotDecodeIsDeletedAndDownloadedAgainOnEitherPath)
{
    // Its header is whole: only decoding the rest shows the damage, under a picture's name or
    // under one that the server gave without an ending.
    const std::string torn = SampleContent::Png().substr(0, 45);
    for (const bool decodesAside : {false, true}) {
        for (const std::string name : {"a.png", "a"}) {
            SCOPED_TRACE((decodesAside ? "decoded aside, " : "decoded in the frame, ") + name);
            const std::string file = FileManager::GetPersistentDataPath("job/" + name);
            loader.decodesAside = decodesAside;
            loader.Clear();
            http.ForgetRequests();
            ASSERT_TRUE(Files::Write(file, torn));
            const TexturePtr texture = AwaitFromFile(name);
            EXPECT_TRUE(TakeError("is damaged"));
            ASSERT_TRUE(texture);
            EXPECT_EQ(texture->Pixels()[0], 255);
            EXPECT_EQ(http.Count(), 1);
            EXPECT_EQ(Files::Read(file).ValueOr(""), SampleContent::Png());

            // A download that is no picture cannot replace it, but it is gone all the same, so
            // that it is not read again on every visit.
            http.Once("*").Reply("<html>");
            loader.Clear();
            ASSERT_TRUE(Files::Write(file, torn));
            EXPECT_EQ(AwaitFromFile(name), TextureLoader::InvisibleSmallTexture());
            EXPECT_TRUE(TakeError("is damaged"));
            EXPECT_FALSE(Files::Exists(file));
        }
    }

    // One that only shows saved copies has the torn one fetched again from where the resource
    // download got it, not from the game server without a session.
    GlobalDefine::SetResourceDownloadDomain("files.test");
    loader.Clear();
    http.ForgetRequests();
    ASSERT_TRUE(Files::Write(saved, torn));
    // As the odds table shows its symbols: the picture comes once it has been fetched again, but
    // not to a row that is gone by then.
    SpritePtr sprite;
    bool isShownInAGoneRow = false;
    Object& gone = Instantiate("OddsRow");
    loader.LoadSprite(kHost, "job", "a.png", loader,
                      [&](SpritePtr loaded) { sprite = std::move(loaded); });
    loader.LoadSprite(kHost, "job", "a.png", gone, [&](SpritePtr) { isShownInAGoneRow = true; });
    gone.DestroyNow();
    EXPECT_FALSE(sprite);
    EXPECT_TRUE(TakeError("is damaged"));
    ASSERT_TRUE(RunPacedUntil([&] { return sprite != nullptr; }, 5s));
    EXPECT_EQ(http.Count(), 1);
    EXPECT_EQ(http.Last().url, "http://files.test/job/a.png");
    EXPECT_EQ(sprite->texture->Pixels()[0], 255);
    EXPECT_FALSE(isShownInAGoneRow);
    EXPECT_TRUE(Files::Exists(saved));
}

TEST_F(TextureLoaderTest, ACopyThatHoldsNoPictureIsLeftAndThePictureDownloadedBesideIt)
{
    // A table where the picture's copy should be is whole, and needed elsewhere.
    const std::string table = FileManager::GetPersistentDataPath("job/a");
    for (const bool decodesAside : {false, true}) {
        SCOPED_TRACE(decodesAside ? "decoded aside" : "decoded in the frame");
        loader.decodesAside = decodesAside;
        loader.Clear();
        http.ForgetRequests();
        ASSERT_TRUE(Files::Write(table, "[]"));
        const TexturePtr texture = AwaitFromFile("a");
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Pixels()[0], 255);
        EXPECT_EQ(http.Count(), 1);
        EXPECT_EQ(Files::Read(table).ValueOr(""), "[]");
    }
    // Once for the copy, however often it is read.
    EXPECT_EQ(errors.size(), 1U);
    EXPECT_TRUE(TakeError("is no picture, so it is left as it is and the picture is "
                          "downloaded without a copy"));
}

TEST_F(TextureLoaderTest, AWholePictureThatCannotBeShownGivesThePlaceholderAndIsNotDownloaded)
{
    // Too large for a texture: so would be what a download brought in its place.
    const std::string wide = SampleContent::PlainPng(Texture::kMaxSide + 1, 1);
    for (const bool decodesAside : {false, true}) {
        SCOPED_TRACE(decodesAside ? "decoded aside" : "decoded in the frame");
        loader.decodesAside = decodesAside;
        loader.Clear();
        ASSERT_TRUE(Files::Write(saved, wide));
        EXPECT_EQ(AwaitFromFile("a.png"), TextureLoader::InvisibleSmallTexture());
        loader.Clear();
        EXPECT_EQ(AwaitFromFile("a.png"), TextureLoader::InvisibleSmallTexture());
        EXPECT_EQ(http.Count(), 0);
        EXPECT_EQ(Files::Read(saved).ValueOr(""), wide);
    }
    EXPECT_TRUE(TakeError("a.png cannot be shown (picture too large"));
}

TEST_F(TextureLoaderTest, WhatIsNoPictureGivesThePlaceholderAndIsNotSaved)
{
    http.On("*").Reply("<html>");
    EXPECT_EQ(FromFile("a.png"), TextureLoader::InvisibleSmallTexture());
    EXPECT_EQ(FromUrl("b"), TextureLoader::InvisibleSmallTexture());
    EXPECT_FALSE(Files::Exists(saved));
}

TEST_F(TextureLoaderTest, APictureWhoseCopyCannotBeSavedIsShownAllTheSame)
{
    // A file where the picture's folder should be keeps the copy from being written.
    ASSERT_TRUE(Files::Write(FileManager::GetPersistentDataPath("job"), "in the way"));
    const TexturePtr shown = FromFile("a.png");
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, TextureLoader::InvisibleSmallTexture());
    EXPECT_EQ(shown->Pixels()[0], 255);
    EXPECT_TRUE(TakeError("job"));
    EXPECT_FALSE(Files::Exists(saved));
}

TEST_F(TextureLoaderTest, AsksForNothingWithoutAUrlOrWithANameThatLeavesItsFolder)
{
    loader.LoadTexture("", loader, [](const TexturePtr&) { ADD_FAILURE(); });
    ASSERT_TRUE(Files::Write(FileManager::GetPersistentDataPath("icons/escaped.png"),
                             SampleContent::Png()));
    for (const char* name : {"/escaped.png", "../../escaped.png", "../icons/escaped.png",
                             "a/../../escaped.png", "."}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FromFile(name), TextureLoader::InvisibleSmallTexture());
        EXPECT_TRUE(TakeError("refused the picture"));
    }
    EXPECT_EQ(http.Count(), 0);

    EXPECT_NE(FromFile("a/../a.png"), TextureLoader::InvisibleSmallTexture());
    EXPECT_EQ(http.Last().Path(), "/job/a/../a.png");
    EXPECT_TRUE(Files::Exists(saved));
}

} // namespace
