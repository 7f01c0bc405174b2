/*
 * Owns the World, steps it by whole frames and collects log lines while the test lives. Lines left
 * unclaimed in `errors` become failures in TearDown.
 */
#include "support/WorldTest.h"

#include "engine/core/Random.h"

#include <chrono>
#include <thread>

WorldTest::WorldTest()
    : world(std::make_unique<World>()),
      previousSink_(Log::Redirect([this](std::string_view line) { errors.emplace_back(line); }))
{
    world->Provide<ClockPort>(clock);
    Random::Seed(1);
}

WorldTest::~WorldTest()
{
    // Ends the World before the sink is put back, so that what it logs on the way out still lands
    // in `errors`. After TearDown there is nothing left to end.
    world.reset();
    Log::Redirect(previousSink_);
}

void WorldTest::TearDown()
{
    world.reset();
    for (const std::string& error : errors) {
        ADD_FAILURE() << "logged: " << error;
    }
}

void WorldTest::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        world->Step(1.0s / Time::TargetFrameRate());
    }
}

void WorldTest::RunFor(Seconds duration)
{
    const Seconds end = Time::RealNow() + duration;
    while (!Time::HasReached(Time::RealNow(), end)) {
        Step();
    }
}

bool WorldTest::RunUntil(const std::function<bool()>& condition, Seconds limit)
{
    const Seconds end = Time::RealNow() + limit;
    // Asked before the limit and before each frame: a condition that already holds runs no frame.
    while (!condition()) {
        if (Time::HasReached(Time::RealNow(), end)) {
            return false;
        }
        Step();
    }
    return true;
}

bool WorldTest::RunPacedUntil(const std::function<bool()>& condition, Seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        Step();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

bool WorldTest::TakeError(std::string_view text)
{
    return std::erase_if(errors, [&](const std::string& error) {
               return error.find(text) != std::string::npos;
           }) > 0;
}
