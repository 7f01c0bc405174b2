#include "support/SceneTest.h"

#include "engine/host/Folders.h"
#include "engine/render/Screen.h"
#include "support/TestConfiguration.h"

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

void SceneTest::Type(std::string text)
{
    Ui::Type(std::move(text), [this] { Step(); });
}

void SceneTest::PressBack()
{
    Ui::PressBack([this] { Step(); });
}
