#include "foundation/content/TextureLoader.h"

#include "engine/data/Files.h"
#include "foundation/content/FileManager.h"
#include "support/SampleContent.h"
#include "support/SceneTest.h"

#include <thread>

namespace {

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
    ASSERT_TRUE(Files::Write(saved, "damaged"));
    SpritePtr sprite;
    const auto keep = [&](SpritePtr loaded) { sprite = std::move(loaded); };
    loader.LoadSprite(kHost, "job", "a.png", keep);
    EXPECT_FALSE(sprite);

    const TexturePtr downloaded = FromFile("a.png");
    EXPECT_EQ(http.Last().url, "http://game.test/job/a.png");
    loader.Clear();
    const TexturePtr reread = FromFile("a.png");
    EXPECT_NE(reread, downloaded);
    loader.LoadSprite(kHost, "job", "a.png", keep);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture, reread);
    EXPECT_EQ(http.Count(), 1);
}

TEST_F(TextureLoaderTest, ASavedPictureDecodedAsideComesLaterWithItsPixelsAtHand)
{
    ASSERT_TRUE(Files::Write(saved, SampleContent::Png()));
    loader.decodesAside = true;
    TexturePtr texture;
    loader.Start(loader.LoadTexture(kHost, "job", "a.png",
                                    [&](TexturePtr loaded) { texture = std::move(loaded); }));
    EXPECT_FALSE(texture) << "not in the frame that asked for it";
    RunFor(0.05s);
    EXPECT_FALSE(texture);
    // At the pace of a screen, it is decoded by the time it comes.
    for (int frame = 0; frame < 10 && !texture; ++frame) {
        std::this_thread::sleep_for(17ms);
        Step();
    }
    ASSERT_TRUE(texture);
    EXPECT_TRUE(texture->IsDecoded());
    EXPECT_EQ(texture->Pixels()[0], 255);
    EXPECT_EQ(FromFile("a.png"), texture) << "remembered";
    EXPECT_EQ(http.Count(), 0);
}

TEST_F(TextureLoaderTest, WhatIsNoPictureGivesThePlaceholderAndIsNotSaved)
{
    http.On("*").Reply("<html>");
    EXPECT_EQ(FromFile("a.png"), TextureLoader::InvisibleSmallTexture());
    EXPECT_EQ(FromUrl("b"), TextureLoader::InvisibleSmallTexture());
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
