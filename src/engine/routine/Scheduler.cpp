/*
 * Owns the started fibers and resumes those whose waits are over. ResumeDue drains the queue of
 * released waiters after each fiber it resumes, so they go on in the same frame. Ended fibers stay
 * listed until its loop is done, which keeps the indexes steady.
 */
#include "engine/routine/Scheduler.h"

#include <algorithm>

inline namespace Engine {

int Scheduler::Count() const
{
    return static_cast<int>(std::ranges::count_if(fibers_, &Detail::Fiber::IsRunning));
}

void Scheduler::Add(std::shared_ptr<Detail::Fiber> fiber)
{
    fibers_.push_back(std::move(fiber));
}

void Scheduler::Release(std::shared_ptr<Detail::Fiber> waiter)
{
    released_.push_back(std::move(waiter));
}

void Scheduler::ResumeDue()
{
    // By index: a routine may start others, which lengthens the list.
    for (std::size_t i = 0; i < fibers_.size(); ++i) {
        if (Detail::Fiber& fiber = *fibers_[i]; fiber.IsDue()) {
            fiber.Resume();
            ResumeReleased();
        }
    }
    std::erase_if(fibers_, [](const auto& fiber) { return !fiber->IsRunning(); });
}

void Scheduler::ResumeAtFrameEnd()
{
    std::vector<std::shared_ptr<Detail::Fiber>> due;
    // Collected beforehand, so a fiber that starts a new frame-end wait in the loop is not resumed
    // twice.
    std::ranges::copy_if(fibers_, std::back_inserter(due), [](const auto& fiber) {
        return fiber->Waiting().on == Detail::Wake::On::FrameEnd;
    });
    for (const auto& fiber : due) {
        fiber->Resume();
    }
}

void Scheduler::ResumeReleased()
{
    while (!released_.empty()) {
        const auto waiter = std::move(released_.front());
        released_.pop_front();
        // A waiter that was stopped or resumed otherwise may no longer be waiting for a fiber.
        if (waiter->Waiting().on == Detail::Wake::On::OtherFiber) {
            waiter->Resume();
        }
    }
}

} // namespace Engine
