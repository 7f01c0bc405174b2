#pragma once

#include <QSocketNotifier>

#include <memory>

/// Ends the application's event loop on SIGTERM, SIGINT or SIGHUP for as long as it lives, so that
/// the game ends as it does when its window is closed.
class QuitOnSignal {
public:
    QuitOnSignal();
    ~QuitOnSignal();

private:
    std::unique_ptr<QSocketNotifier> notifier_;
};
