/*
 * Gives a test a World whose ports are fakes and whose folder service points at a temporary
 * folder, then drives scenes in it. The base constructor has made the World by the time the ports
 * are provided here. The gestures hand Step to the Ui functions as their frame callback, so game
 * time moves on inside each gesture, and a gesture that finds no target is recorded as a test
 * failure.
 */
#include "support/SceneTest.h"

#include "engine/host/Folders.h"
#include "engine/render/Screen.h"
#include "foundation/content/AssetLoader.h"
#include "foundation/defines/GlobalDefine.h"
#include "support/TestConfiguration.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

/// Files that a test has put in place already stay.
void LinkMissingFiles(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path link = to / entry.path().filename();
        // Folders are made for real and files become links, so a test can add a file to a folder
        // without adding it to `from`.
        if (entry.is_directory()) {
            LinkMissingFiles(entry, link);
        } else if (link.extension() != ".zip" && !fs::exists(link)) {
            fs::create_symlink(entry, link);
        }
    }
}

} // namespace

SceneTest::SceneTest()
{
    Service<Configuration>() = TestConfiguration();
    Service<Folders>() = Folders::Under(dataFolder.Path(), Folders::BuiltinBesideExecutable());

    world->Provide<AlertPort>(alerts);
    world->Provide<AudioPort>(audio);
    world->Provide<DevicePort>(device);
    world->Provide<FontPort>(fonts);
    world->Provide<HttpPort>(http);
    world->Provide<MoviePort>(movies);
    world->Provide<SocketPort>(relay);
    world->Provide<WebViewPort>(webView);
    world->Provide<WindowPort>(window);
}

void SceneTest::InstallServedFiles()
{
    const fs::path content = fs::path(Folders::BuiltinBesideExecutable()).parent_path();
    LinkMissingFiles(content / "served", Service<Folders>().files);
    LinkMissingFiles(content / "bundles", Lumbra::AssetLoader::BundlePath(""));
}

void SceneTest::OpenBundleScene(const std::string& name)
{
    InstallServedFiles();
    // This object marks the scene that is about to be replaced. Opening the new one destroys it,
    // which turns the Ref null, and the wait below looks for just that.
    const Ref<Object> oldScene = Instantiate("OldScene");
    Lumbra::AssetLoader::Instance().LoadBundleScene(name, {Lumbra::GlobalDefine::kSharedBundle});
    if (!RunUntil([&] { return !oldScene; }, 1s)) {
        throw std::runtime_error("the scene " + name + " did not open");
    }
}

void SceneTest::Hold(std::string_view name, Seconds duration)
{
    EXPECT_TRUE(Ui::Hold(name, duration, [this] { Step(); })) << name << " is missing or covered";
}

void SceneTest::Drag(std::string_view name, Vec2 offset)
{
    EXPECT_TRUE(Ui::Drag(name, offset, [this] { Step(); })) << name << " is missing or covered";
}

void SceneTest::TapScreen()
{
    Ui::TapAt(Service<Screen>().Area().Center(), [this] { Step(); });
}

void SceneTest::ExpectAskedAgainOnlyOnceAnswered(std::string_view opener, const std::string& path,
                                                 Seconds period)
{
    http.Hold(path);
    // Counted before the tap, so earlier asks do not matter: if 3 were made, the count must be 4
    // while the answer is held and reach 5 after its release.
    const int asked = http.Count(path);
    Tap(opener);
    RunFor(period * 3);
    EXPECT_EQ(http.Count(path), asked + 1) << "asked again while the first ask was unanswered";
    http.Release(path);
    // The extra tenth leaves room for whole frames: a period of 10 s is given 11 s.
    EXPECT_TRUE(RunUntil([&] { return http.Count(path) == asked + 2; }, period * 1.1));
}

void SceneTest::Type(std::string text)
{
    Ui::Type(std::move(text), [this] { Step(); });
}

void SceneTest::PressBack()
{
    Ui::PressBack([this] { Step(); });
}
