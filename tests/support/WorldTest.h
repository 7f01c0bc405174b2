#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

/// A fixture with a fresh World on a stepped clock. The test fails on any logged error that it
/// has not claimed with TakeError.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    /// Ends the World, while the ports that a derived fixture gave it still exist.
    void TearDown() override;

    /// Runs frames, each as long as the target frame rate says.
    void Step(int frames = 1);
    void RunFor(Seconds duration);
    /// Runs frames until the condition holds; false if it still does not after `limit`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Seconds limit = 30s);
    /// Runs frames with a short pause after each until the condition holds, so that work on other
    /// threads moves on however fast or slow the machine; false if it still does not after
    /// `limit` on the wall clock.
    [[nodiscard]] bool RunPacedUntil(const std::function<bool()>& condition, Seconds limit = 30s);

    /// Claims every logged error that contains `text`; false if there is none.
    [[nodiscard]] bool TakeError(std::string_view text);

    FakeClock clock;
    std::vector<std::string> errors;
    std::unique_ptr<World> world;

private:
    Log::Sink previousSink_;
};
