/*
 * Runs the asset loader against a bundle file saved at its own path, through whole scene loads and
 * through cached bundles with their templates. The fixture registers the scene and the template in
 * code and names both in the file. Loading goes on over several steps, so the tests step before
 * they look at the outcome.
 */
#include "foundation/content/AssetLoader.h"

#include "engine/data/Files.h"
#include "support/SampleContent.h"
#include "support/SceneTest.h"

namespace {

using Lumbra::AssetLoader;
using SampleContent::BundleFile;

class AssetLoaderTest : public SceneTest {
protected:
    AssetLoaderTest()
    {
        Scenes::RegisterBundled("Duel", [](Object& root) { root.AddChild("Ring"); });
        Bundle::RegisterTemplate("duel", "Boss", [](Object&) {});
        EXPECT_TRUE(Files::Write(AssetLoader::BundlePath("duel"), BundleFile({"Duel"}, {"Boss"})));
    }

    AssetLoader& loader = AssetLoader::Instance();
};

TEST_F(AssetLoaderTest, OpensASceneAfterItsBundlesAndAgainWithoutTheFile)
{
    OpenBundleScene("Duel");
    // Held across the second load: the reference goes empty when the first scene's objects are
    // destroyed, which tells a reload from a scene left standing.
    const Ref<Object> ring = Find("Ring");
    EXPECT_TRUE(ring);
    EXPECT_TRUE(loader.GetLoadedAssetBundle("common_materials"));

    // With the file gone, the scene can only come from the bundle kept since the first load.
    ASSERT_TRUE(Files::Remove(AssetLoader::BundlePath("duel")));
    loader.LoadBundleScene("Duel", {"absent"});
    Step();
    EXPECT_FALSE(ring);
    EXPECT_TRUE(Find("Ring"));
}

TEST_F(AssetLoaderTest, AMissingDependencyDoesNotStopTheScene)
{
    loader.LoadBundleScene("Duel", {"absent"});
    Step(4);
    EXPECT_EQ(Scenes::Current(), "Duel");
    EXPECT_TRUE(TakeError("absent"));
}

TEST_F(AssetLoaderTest, TheCallerHearsOfASceneThatCannotBeHad)
{
    ASSERT_TRUE(Files::Write(AssetLoader::BundlePath("torn"), "<html>"));
    // This file names its scene and the scene is registered, so the refusal is not for want of
    // either.
    ASSERT_TRUE(Files::Write(dataFolder.Path() + "/outside", BundleFile({"../../../../outside"})));
    Scenes::RegisterBundled("../../../../outside", [](Object&) {});
    for (const char* scene : {"absent", "torn", "DUEL", "../../../../outside"}) {
        int failures = 0;
        loader.LoadBundleScene(scene, {}, [&] { ++failures; });
        Step(3);
        // Exactly one call per failed load: a caller told twice would recover twice.
        EXPECT_EQ(failures, 1) << scene;
        EXPECT_TRUE(TakeError(scene));
    }
    EXPECT_EQ(Scenes::Current(), "");
}

TEST_F(AssetLoaderTest, GivesTemplatesOfKeptBundlesOnly)
{
    std::size_t loaded = 0;
    loader.LoadAndCacheBundles(
        {"absent", "duel"}, loader,
        [&](const AssetLoader::Bundles& bundles) { loaded = bundles.size(); });
    Step(3);
    // Two names were asked for; the one that failed is left out of the result.
    EXPECT_EQ(loaded, 1U);
    EXPECT_TRUE(TakeError("absent"));
    EXPECT_TRUE(loader.GetAsset("duel", "Boss"));
    EXPECT_FALSE(loader.GetAsset("duel", "Other", false));

    loader.DisposeLoadedAsset("duel");
    EXPECT_FALSE(Scenes::CanLoad("Duel"));
    EXPECT_FALSE(loader.GetAsset("duel", "Boss"));
    EXPECT_TRUE(TakeError("asset bundle(duel)にname(Boss)のObjectはありませんでした"));
    EXPECT_FALSE(loader.GetLoadedAssetBundle("duel"));
    EXPECT_TRUE(TakeError("not loaded asset categoryduel"));
}

} // namespace
