/*
 * Checks how bundles feed Resources and unlock scenes. Loading a bundle makes its pictures and
 * texts findable and opens the scenes it lists, for as long as its handle lives or its scene is
 * the current one. Lookups ignore case, and among several bundles the current scene's comes first,
 * then the newest. Templates are registered in code, by bundle or for Resources as a whole, and a
 * bundle gives out those its list allows.
 */
#include "engine/resources/Resources.h"

#include "engine/data/Files.h"
#include "engine/data/Text.h"
#include "engine/host/Folders.h"
#include "engine/resources/Bundle.h"
#include "support/SampleContent.h"
#include "support/SceneTest.h"

namespace {

using SampleContent::BundleFile;

class ResourcesTest : public SceneTest {
protected:
    ResourcesTest()
    {
        Scenes::Register("Home", [](Object&) {});
        // Registered but locked: this one loads only while a bundle that lists it is there.
        Scenes::RegisterBundled("Duel", [](Object&) {});
    }

    void Open(std::string_view scene)
    {
        Scenes::Load(scene);
        // A scene that was asked for becomes the current one during the next step.
        Step();
    }
};

TEST_F(ResourcesTest, FindsPicturesAndTextsInAnyCase)
{
    const BundlePtr bundle = *Bundle::Load("duel", BundleFile());

    const SpritePtr dot = Resources::GetSprite("art/DOT");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->name, "dot");
    EXPECT_EQ(dot->Bounds(), Rect(0, -0.02, 0.02, 0.02));
    EXPECT_EQ(dot->border, (Border{1, 2, 3, 4}));
    EXPECT_EQ(dot->texture->Pixels()[0], 255);
    EXPECT_EQ(Resources::Sprites("ART"), std::vector{dot});
    EXPECT_EQ(Resources::FindText("clips/NOTE"), "note");

    EXPECT_FALSE(Resources::FindText("Clips/other"));
    EXPECT_FALSE(Resources::GetSprite("Art/other"));
    // GetSprite reports a miss as an error that names the path.
    EXPECT_TRUE(TakeError("Art/other"));
}

TEST_F(ResourcesTest, ReadsWhatTheContentBuildMakes)
{
    const SpritePtr logo = Resources::GetSprite("title/logo");
    ASSERT_TRUE(logo);
    // One value above 0 is enough to show that the picture was really decoded and did not stay
    // transparent.
    EXPECT_GT(std::ranges::max(logo->texture->Pixels()), 0);

    InstallServedFiles();
    const auto file = Files::Read(Service<Folders>().files +
                                  "/client_files/asset_bundle002/Android/common_materials");
    EXPECT_EQ(Bundle::Load("common_materials", *file).Error(), "");
}

TEST_F(ResourcesTest, TheCurrentScenesBundleComesBeforeNewerOnes)
{
    const BundlePtr duel = *Bundle::Load("duel", BundleFile({"Duel"}, {}, "duel"));
    const BundlePtr newer = *Bundle::Load("newer", BundleFile({}, {}, "newer"));
    // Outside any bundle's scene, the one loaded last wins.
    EXPECT_EQ(Resources::FindText("Clips/note"), "newer");
    Open("Duel");
    EXPECT_EQ(Resources::FindText("Clips/note"), "duel");
}

TEST_F(ResourcesTest, AnUnloadedBundleLocksItsSceneButServesTheCurrentOneToItsEnd)
{
    EXPECT_FALSE(Scenes::CanLoad("Duel"));
    BundlePtr bundle = *Bundle::Load("duel", BundleFile({"Duel"}));
    Open("Duel");
    // The handle was the last one held here, but the running scene keeps the bundle's content
    // within reach.
    bundle.reset();
    Step();
    EXPECT_FALSE(Scenes::CanLoad("Duel"));
    const SpritePtr kept = Resources::FindSprite("Art/dot");
    ASSERT_TRUE(kept);

    Open("Home");
    EXPECT_FALSE(Resources::FindSprite("Art/dot"));
    // The sprite owns what it needs, so its pixels outlast both bundle and scene.
    EXPECT_EQ(kept->texture->Pixels()[0], 255);
}

TEST_F(ResourcesTest, ABundleGivesOnlyTheTemplatesThatItLists)
{
    for (const char* name : {"Boss", "Effect_001", "Unlisted"}) {
        Bundle::RegisterTemplate("duel", name, [](Object&) {});
    }
    const BundlePtr bundle = *Bundle::Load("duel", BundleFile({}, {"Boss", "Effect_*"}));
    EXPECT_TRUE(bundle->FindTemplate("boss"));
    EXPECT_TRUE(bundle->FindTemplate("Effect_001"));
    // Effect_002 fits the pattern but was not registered; Unlisted is registered but not on the
    // list. Both conditions must hold.
    EXPECT_FALSE(bundle->FindTemplate("Effect_002"));
    EXPECT_FALSE(bundle->FindTemplate("Unlisted"));
}

TEST_F(ResourcesTest, InstantiatesATemplateUnderTheLastPartOfItsPath)
{
    Resources::RegisterTemplate("Sprites/job/Job", [](Object& root) { root.AddChild("HP"); });
    Resources::Instantiate("sprites/JOB/Job", Instantiate("Slot"));
    // The new object is called "Job", after the last part, and hangs under the slot it was given.
    EXPECT_TRUE(Find("Slot/Job/HP"));
    EXPECT_THROW(Resources::Instantiate("Sprites/none"), std::invalid_argument);
}

TEST_F(ResourcesTest, AMalformedBundleIsAnError)
{
    const std::string good = BundleFile({"Duel"});
    // Among these are a bundle one byte short, one with bytes left over, one with a negative size
    // and one whose sprite names a texture that is not there.
    for (const std::string& bytes :
         {std::string(), std::string("<html>"), std::string("LUMBRA-BUNDLE-1\n{\n"),
          good.substr(0, 40), good.substr(0, good.size() - 1), good + "more",
          ReplaceAll(good, R"("size":4)", R"("size":-4)"),
          ReplaceAll(good, R"("texture":"page)", R"("texture":"gone)")}) {
        EXPECT_FALSE(Bundle::Load("duel", bytes)) << bytes;
    }
    // The good bundle lists Duel, so this shows that a failed load unlocks nothing on its way.
    EXPECT_FALSE(Scenes::CanLoad("Duel"));
}

} // namespace
