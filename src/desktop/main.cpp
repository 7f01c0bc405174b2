/*
 * Hands RunApplication a callback that keeps a clock and a game host alive through Qt's event
 * loop.
 */
#include "desktop/GameHost.h"
#include "desktop/Launch.h"
#include "desktop/SystemClock.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    return RunApplication(argc, argv, [](const Launch& launch) {
        SystemClock clock;
        GameHost host(launch, clock);
        return QCoreApplication::exec();
    });
}
