/*
 * Hands the command loop a driver that keeps references to the clock and the host, so both are
 * declared before it.
 */
#include "desktop/GameHost.h"
#include "desktop/Launch.h"
#include "support/playtest/CommandLoop.h"
#include "support/playtest/Driver.h"
#include "support/playtest/FastClock.h"

int main(int argc, char** argv)
{
    return RunApplication(argc, argv, [](const Launch& launch) {
        FastClock clock;
        GameHost host(launch, clock);
        Driver driver(host, clock);
        return RunCommandLoop(driver);
    });
}
