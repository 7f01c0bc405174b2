/*
 * Raises events whose listeners belong to tracked owners, and records the calls in a trace string
 * to check their order and what survives changes made in the middle of a raise.
 */
#include "engine/core/Event.h"

#include "support/WorldTest.h"

namespace {

using EventTest = WorldTest;

TEST_F(EventTest, WiredListenersRunFirstAndSurviveRemoveAll)
{
    std::string trace;
    Tracked owner;
    Event<std::string> event;
    event.Add(owner, [&](const std::string& text) { trace += "added" + text; });
    event.Wire(owner, [&](const std::string& text) { trace += "wired" + text; });
    event.Raise("1 ");
    // Drops the listener from `Add` but keeps the one from `Wire`.
    event.RemoveAll();
    event.Raise("2");
    EXPECT_EQ(trace, "wired1 added1 wired2");
}

TEST_F(EventTest, AListenerMayChangeOrDestroyAnythingDuringARaise)
{
    std::string trace;
    Tracked owner;
    auto doomed = std::make_unique<Tracked>();
    auto event = std::make_unique<Event<>>();
    ListenerId removed{};
    event->Add(owner, [&] {
        event->Remove(removed);
        event->Add(owner, [&] { trace += "late "; });
        doomed.reset();
        // The exception is reported as an error and must not keep later listeners from running.
        throw std::runtime_error("boom");
    });
    removed = event->Add(owner, [&] { trace += "removed "; });
    event->Add(*doomed, [&] { trace += "ownerless "; });
    event->Add(owner, [&] {
        // Destroys the event that is calling this listener. The raise has to keep the running
        // function alive, since the next line still uses its captures, and must then stop before
        // the listener that follows.
        event.reset();
        trace += "last";
    });
    event->Add(owner, [&] { trace += " beyond the end"; });
    event->Raise();
    EXPECT_EQ(trace, "last");
    EXPECT_TRUE(TakeError("boom"));
}

} // namespace
