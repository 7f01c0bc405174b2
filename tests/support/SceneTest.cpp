#include "support/SceneTest.h"

#include "engine/host/Folders.h"
#include "support/TestConfiguration.h"

SceneTest::SceneTest()
{
    Service<Configuration>() = TestConfiguration();
    Service<Folders>() = Folders::Under(dataFolder.Path(), Folders::BuiltinBesideExecutable());

    world->Provide<AlertPort>(alerts);
    world->Provide<DevicePort>(device);
    world->Provide<FontPort>(fonts);
    world->Provide<HttpPort>(http);
    world->Provide<MoviePort>(movies);
    world->Provide<SocketPort>(relay);
    world->Provide<WebViewPort>(webView);
    world->Provide<WindowPort>(window);
}
