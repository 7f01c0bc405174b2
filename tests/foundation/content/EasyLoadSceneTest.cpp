/*
 * Loads a scene from a downloaded bundle and follows the request count, the checksum in the
 * manifest and the open scene. Each load uses a new loader object, so what carries over from one
 * load to the next is held outside it. The manifest is served only where a test asks for it.
 */
#include "foundation/content/EasyLoadScene.h"

#include "engine/data/Compression.h"
#include "foundation/content/AssetBundleManager.h"
#include "support/SampleContent.h"
#include "support/SceneTest.h"

namespace {

class EasyLoadSceneTest : public SceneTest {
protected:
    EasyLoadSceneTest()
    {
        Scenes::RegisterBundled("Duel", [](Object&) {});
        Bundle::RegisterTemplate("duel", "Boss", [](Object&) {});
        http.On("packs/Android/duel").Reply(file);
    }

    void ServeChecksum(std::uint32_t checksum)
    {
        http.On("packs/Android/duel.manifest")
            .Reply(fmt::format("V: 0\nCRC: {}\nX: 1\n", checksum));
    }

    void Load(bool local = false)
    {
        auto& loader = Instantiate("Loader").Add<EasyLoadScene>();
        loader.Setup("http://files.test/packs/", "duel", "Duel");
        loader.m_bIsLocalMode = local;
        loader.LoadScene();
        Step(8);
    }

    const std::string file = SampleContent::BundleFile({"Duel"}, {"Boss"});
};

TEST_F(EasyLoadSceneTest, DownloadsOnceForAVersionWithOrWithoutAManifest)
{
    Load();
    EXPECT_EQ(Scenes::Current(), "Duel");
    EXPECT_TRUE(AssetBundleManager::GetAsset("duel", "Boss"));

    // Empties the memory but not the saved copy, which serves the second load, so the request
    // count stays at one.
    AssetBundleManager::Unload();
    EXPECT_FALSE(AssetBundleManager::GetAsset("duel", "Boss"));
    EXPECT_TRUE(TakeError("Could not load Boss. because duel has not loaded."));
    ServeChecksum(Crc32(file));
    Load();
    EXPECT_EQ(AssetBundleManager::GetAllAssetBundleName(), std::vector<std::string>{"duel"});
    EXPECT_EQ(http.Count("packs/Android/duel"), 1);
}

TEST_F(EasyLoadSceneTest, AWrongChecksumKeepsTheSceneShut)
{
    // One more than the true checksum, so the bundle arrives whole and is still refused.
    ServeChecksum(Crc32(file) + 1);
    Load();
    EXPECT_TRUE(TakeError("wrong checksum"));
    EXPECT_EQ(Scenes::Current(), "");
}

TEST_F(EasyLoadSceneTest, LocalModeLeavesTheNetworkAlone)
{
    // Registered as a plain scene, not a bundled one, so it can open without a bundle.
    Scenes::Register("Duel", [](Object&) {});
    Load(true);
    EXPECT_EQ(Scenes::Current(), "Duel");
    EXPECT_EQ(http.Count(), 0);
}

} // namespace
