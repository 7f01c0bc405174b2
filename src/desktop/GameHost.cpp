/*
 * Puts the Qt ports, the game and the window together, then drives the World from a timer. The
 * constructor provides ports, configuration, folders and settings before it installs the game and
 * shows the window. Afterwards RunFrame steps the World by the real time since the last frame,
 * presents the scene and adjusts the timer.
 */
#include "desktop/GameHost.h"

#include "desktop/Launch.h"
#include "engine/core/Time.h"
#include "engine/data/StoredSettings.h"
#include "engine/ports/ClockPort.h"
#include "game/InstallGame.h"

#include <QCoreApplication>

GameHost::GameHost(const Launch& launch, ClockPort& clock)
    : device_(launch.url),
      http_(launch.configuration.extraCaFile),
      sockets_(launch.configuration.extraCaFile)
{
    ProvidePorts(clock);
    Service<Configuration>() = launch.configuration;
    Service<Folders>() = launch.folders;
    Service<StoredSettings>().Open(launch.folders.data + "/settings.json");
    Lumbra::InstallGame();

    window_.Sheets().Place(scene_, SheetStack::Level::Scene);
    scene_.show();
    window_.show();

    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.callOnTimeout([this] { RunFrame(); });
    // No interval is set yet, so the first frame comes as soon as the event loop is free.
    frameTimer_.start();
    sinceLastFrame_.start();
}

void GameHost::ProvidePorts(ClockPort& clock)
{
    world_.Provide<AlertPort>(alerts_);
    world_.Provide<ClockPort>(clock);
    world_.Provide<DevicePort>(device_);
    world_.Provide<FontPort>(fonts_);
    world_.Provide<HttpPort>(http_);
    world_.Provide<AudioPort>(audio_);
    world_.Provide<MoviePort>(movies_);
    world_.Provide<SocketPort>(sockets_);
    world_.Provide<WebViewPort>(webView_);
    world_.Provide<WindowPort>(window_);
}

void GameHost::RunFrame()
{
    const Seconds elapsed = std::chrono::nanoseconds(sinceLastFrame_.nsecsElapsed());
    // Restarted before the work, so the time this frame takes counts towards the next.
    sinceLastFrame_.start();

    // Frames go on in the background too, so that a download or a battle keeps up with the server.
    if (window_.isMinimized()) {
        world_.Pause();
    } else {
        world_.Resume();
    }
    // Each step gets the whole elapsed time: at speed 3, a frame of 16 ms moves the game on by 48.
    for (int step = 0; step < speed_ && !world_.IsQuitRequested(); ++step) {
        world_.Step(elapsed);
    }
    if (world_.IsQuitRequested()) {
        frameTimer_.stop();
        QCoreApplication::exit();
        return;
    }

    const SheetStack& sheets = window_.Sheets();
    scene_.Present(sheets.Shows(SheetStack::Level::Page) || sheets.Shows(SheetStack::Level::Movie));

    const auto interval = 1000ms / Time::TargetFrameRate();
    // Setting the interval restarts a running timer, so it waits for a change.
    if (interval != frameTimer_.intervalAsDuration()) {
        frameTimer_.setInterval(interval);
    }
}
