#pragma once

#include "desktop/GameWindow.h"
#include "desktop/QtAlerts.h"
#include "desktop/QtAudio.h"
#include "desktop/QtDevice.h"
#include "desktop/QtFonts.h"
#include "desktop/QtHttp.h"
#include "desktop/QtMovies.h"
#include "desktop/QtSockets.h"
#include "desktop/QtWebView.h"
#include "desktop/SceneView.h"
#include "engine/scene/World.h"

#include <QElapsedTimer>
#include <QTimer>

inline namespace Engine {
class ClockPort;
}
struct Launch;

/// The running game on the desktop: the window, the Qt side of every port, the World and its
/// frames.
class GameHost {
public:
    /// Opens the window and starts the first scene. Frames run in the application's event loop.
    GameHost(const Launch& launch, ClockPort& clock);

    /// Fast-forwards: each real frame runs this many game frames.
    void SetSpeed(int speed) { speed_ = speed; }

    GameWindow& Window() { return window_; }
    SceneView& Scene() { return scene_; }
    QtWebView& Browser() { return webView_; }

private:
    void ProvidePorts(ClockPort& clock);
    void RunFrame();

    GameWindow window_;
    SceneView scene_;
    QtAlerts alerts_{window_.Sheets()};
    QtAudio audio_;
    QtMovies movies_{window_.Sheets()};
    QtWebView webView_{window_.Sheets()};
    QtDevice device_;
    QtFonts fonts_;
    QtHttp http_;
    QtSockets sockets_;
    // After the ports, which must outlive it.
    World world_;

    QTimer frameTimer_;
    QElapsedTimer sinceLastFrame_;
    int speed_ = 1;
};
