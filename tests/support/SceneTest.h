#pragma once

#include "engine/scene/Scenes.h"
#include "support/FakeAlerts.h"
#include "support/FakeDevice.h"
#include "support/FakeFonts.h"
#include "support/FakeHttp.h"
#include "support/FakeMovies.h"
#include "support/FakeRelay.h"
#include "support/FakeWebView.h"
#include "support/FakeWindow.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

/// A fixture with a fake behind every port, for tests that load real scenes. It has the hosts of
/// `TestConfiguration`, the real built-in assets and an empty data folder.
class SceneTest : public WorldTest {
protected:
    SceneTest();

    TemporaryFolder dataFolder;
    FakeAlerts alerts;
    FakeDevice device;
    FakeFonts fonts;
    FakeHttp http;
    FakeMovies movies;
    FakeRelay relay;
    FakeWebView webView;
    FakeWindow window;
};
