#pragma once

#include "engine/routine/Fiber.h"

#include <deque>

inline namespace Engine {

/// Resumes the started routines, in the order of their starts, when their waits are over.
class Scheduler {
public:
    /// How many routines are running.
    int Count() const;

    void Add(std::shared_ptr<Detail::Fiber> fiber);
    /// Queues a fiber whose awaited routine has ended. It is not resumed on the spot because that
    /// end may be part of a destruction that will take the waiter too.
    void Release(std::shared_ptr<Detail::Fiber> waiter);

    void ResumeDue();
    void ResumeAtFrameEnd();
    void ResumeReleased();

private:
    std::vector<std::shared_ptr<Detail::Fiber>> fibers_;
    std::deque<std::shared_ptr<Detail::Fiber>> released_;
};

} // namespace Engine
