#pragma once

#include "engine/scene/Scenes.h"
#include "support/FakeAlerts.h"
#include "support/FakeAudio.h"
#include "support/FakeDevice.h"
#include "support/FakeFonts.h"
#include "support/FakeHttp.h"
#include "support/FakeMovies.h"
#include "support/FakeRelay.h"
#include "support/FakeWebView.h"
#include "support/FakeWindow.h"
#include "support/TemporaryFolder.h"
#include "support/UiDriver.h"
#include "support/WorldTest.h"

/// A fixture with a fake behind every port, for tests that load real scenes. It has the hosts of
/// `TestConfiguration`, the real built-in assets and an empty data folder.
class SceneTest : public WorldTest {
protected:
    SceneTest();

    /// Fills the files folder as a finished download would: bundles, job sheets, tables, sounds.
    /// They are links to the built content, which replacing or deleting them leaves alone.
    void InstallServedFiles();
    /// Installs the served files, loads a registered scene with its bundles, and stops after the
    /// frame that creates it, before its start hooks. Throws if it does not open.
    void OpenBundleScene(const std::string& name);

    /// These go through the real hit test and run the frames that they need. The test fails if
    /// the object is missing or covered; ask `Ui::IsTappable` for that, and `Ui::TextOf` for texts.
    void Tap(std::string_view name) { Hold(name, 0s); }
    void Hold(std::string_view name, Seconds duration);
    void Drag(std::string_view name, Vec2 offset);
    /// Taps the middle of the screen, whatever is there.
    void TapScreen();
    void Type(std::string text);
    void PressBack();

    /// Taps `opener`, which asks `path` every `period` while what it opened stays open, with the
    /// first ask held back: it is not asked again while that one is unanswered, and once it is
    /// answered the next ask comes within a period.
    void ExpectAskedAgainOnlyOnceAnswered(std::string_view opener, const std::string& path,
                                          Seconds period);

    TemporaryFolder dataFolder;
    FakeAlerts alerts;
    FakeAudio audio;
    FakeDevice device;
    FakeFonts fonts;
    FakeHttp http;
    FakeMovies movies;
    FakeRelay relay;
    FakeWebView webView;
    FakeWindow window;
};
