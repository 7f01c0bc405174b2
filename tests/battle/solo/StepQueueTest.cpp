#include "battle/solo/link/StepQueue.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

/// Plays `script` against a queue, as the link and the field would. Each word is an event:
/// "a,b" a reply with these steps; "-" an empty poll; "drop" a refill's answer; "cut" a skill's
/// cut-in that starts and "in" its end; "end" the end of the playing step. After each event the
/// field takes what is offered, unless the step's name starts with "z", which no unit has.
/// Gives the steps in the order in which they started, and "!" if something is left waiting.
std::string Play(const std::string& script)
{
    StepQueue queue;
    std::string played;
    std::istringstream events(script);
    for (std::string event; events >> event;) {
        if (event == "-") {
            queue.PassOver();
        } else if (event == "drop") {
            queue.DropFirst();
        } else if (event == "cut") {
            queue.isCutinPending = true;
        } else if (event == "in") {
            queue.isCutinPending = false;
        } else if (event == "end") {
            queue.EndStep();
        } else {
            std::vector<JsonValue> steps;
            std::istringstream names(event);
            for (std::string name; std::getline(names, name, ',');) {
                steps.emplace_back(JsonObject{{"name", name}});
            }
            queue.Replace(JsonArray(std::move(steps)));
        }
        if (const JsonObject step = queue.Offered(); step && step.GetString("name")[0] != 'z') {
            queue.Take();
            played += step.GetString("name");
        }
    }
    return queue.IsBusy() || queue.Offered() ? played + "!" : played;
}

TEST(StepQueueTest, NoOrderOfRepliesStallsThePlayOrPlaysAStepTwice)
{
    const struct {
        const char* script;
        const char* played;
    } cases[] = {
        {"a,b end end", "ab"},
        // The skill's answer comes before its cut-in ends, or after.
        {"cut a,b in end end", "ab"},
        {"cut in a,b end end", "ab"},
        // A poll that crossed the command's answer replaces only what waits.
        {"a,b c,d end end end", "acd"},
        {"cut a,b c,d in end end", "cd"},
        // Empty polls while a step plays, and a refill that drops its own step.
        {"a,b - - end end", "ab"},
        {"a x,b drop end end", "ab"},
        {"cut x,b drop in end", "b"},
        // A step that nobody plays is passed over by the next empty poll.
        {"z,b -", "b!"},
        {"z,b - end", "b"},
        {"z - a end", "a"},
        // An end that comes twice, or with nothing playing, starts nothing by itself.
        {"a end end b,c end end", "abc"},
    };
    for (const auto& [script, played] : cases) {
        EXPECT_EQ(Play(script), played) << script;
    }
}

} // namespace
