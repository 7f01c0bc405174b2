/*
 * Keeps the waiting steps in arrival order and hands out the front one only while no step or
 * cut-in holds the field.
 */
#include "battle/solo/link/StepQueue.h"

void StepQueue::Replace(const JsonArray& steps)
{
    waiting.clear();
    for (const JsonValue& step : steps) {
        if (step.IsObject()) {
            waiting.push_back(step.AsObject());
        }
    }
}

JsonObject StepQueue::Offered() const
{
    return IsBusy() || waiting.empty() ? JsonObject() : waiting.front();
}

void StepQueue::Take()
{
    // Must come before isPlaying is set: after that the queue counts as busy, and the taken step
    // would stay at its front.
    PassOver();
    isPlaying = true;
    ++taken;
}

void StepQueue::PassOver()
{
    if (!IsBusy()) {
        DropFirst();
    }
}

void StepQueue::DropFirst()
{
    if (!waiting.empty()) {
        waiting.pop_front();
    }
}
