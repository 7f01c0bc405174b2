#pragma once

#include "engine/data/Json.h"

#include <deque>

/// The server's action steps, handed out one at a time. A step leaves the queue when it is taken,
/// so no reply can offer it again, and its end cannot drop one that came meanwhile.
class StepQueue {
public:
    /// The step that is playing plays on; those that waited are forgotten.
    void Replace(const JsonArray& steps);
    /// The step that may start now; missing while the field is busy or nothing waits.
    JsonObject Offered() const;
    /// Starts the offered step.
    void Take();
    /// Drops the offered step, if there is one.
    void PassOver();
    /// Drops the first step that waits, even while the field is busy.
    void DropFirst();
    void EndStep() { isPlaying = false; }

    bool IsBusy() const { return isPlaying || isCutinPending; }
    /// The number of the step that is playing, counted from 1; 0 while none is.
    std::size_t Playing() const { return isPlaying ? taken : 0; }

    /// The player's skill cut-in holds every step back until it ends.
    bool isCutinPending = false;

private:
    std::deque<JsonObject> waiting;
    bool isPlaying = false;
    std::size_t taken = 0;
};
