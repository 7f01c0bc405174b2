/*
 * Runs a started routine as a chain of calls linked by their callers, in which innermost_ is the
 * one to resume next. Enter lengthens the chain when a routine awaits another, and Leave shortens
 * it when a call ends. Finish destroys the chain and hands the fibers that wait for it to the
 * Scheduler. A coroutine must not be destroyed while it executes, so Stop then only sets a flag
 * and Resume does the rest.
 */
#include "engine/routine/Fiber.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/routine/Scheduler.h"

inline namespace Engine {
namespace Detail {

Fiber::Fiber(Call& root, const std::type_info& starter)
    : root_(&root), innermost_(&root), starter_(starter)
{
    root.fiber = this;
}

Fiber::~Fiber()
{
    if (root_) {
        root_->handle.destroy();
    }
}

bool Fiber::IsDue()
{
    // Even a wait that is already over lasts until another frame, which makes a wait of zero mean
    // the next frame.
    if (stopped_ || suspendedInFrame_ == Time::Frame()) {
        return false;
    }
    // An orphaned call makes the fiber due whatever it waits for, so that its caller can go on.
    if (OutermostOrphan()) {
        return true;
    }
    switch (wake_.on) {
    case Wake::On::GameTime:
        return Time::HasReached(Time::Now(), wake_.time);
    case Wake::On::RealTime:
        return Time::HasReached(Time::RealNow(), wake_.time);
    case Wake::On::Condition:
        try {
            return wake_.condition();
        } catch (...) {
            Log::Exception(std::current_exception(), TypeName(starter_));
            Stop();
            return false;
        }
    case Wake::On::FrameEnd:
    case Wake::On::OtherFiber:
        return false;
    }
    return false;
}

void Fiber::Resume()
{
    if (stopped_) {
        return;
    }
    const auto keepAlive = shared_from_this();
    if (const Call* orphan = OutermostOrphan()) {
        // Drops the orphan and all it called. The result is null if the root itself is orphaned,
        // and the fiber then finishes.
        innermost_ = orphan->caller;
    }
    if (innermost_) {
        wake_ = {};
        awaited_ = nullptr;
        executing_ = true;
        innermost_->handle.resume();
        executing_ = false;
    }
    if (stopped_ || !innermost_) {
        Finish();
    }
}

void Fiber::Stop()
{
    if (!std::exchange(stopped_, true) && !executing_) {
        Finish();
    }
}

void Fiber::Suspend(Wake wake)
{
    wake_ = std::move(wake);
    suspendedInFrame_ = Time::Frame();
}

void Fiber::SuspendUntilEndOf(Fiber& other)
{
    Suspend({.on = Wake::On::OtherFiber});
    awaited_ = &other;
    other.waiters_.push_back(weak_from_this());
}

std::coroutine_handle<> Fiber::Enter(Call& callee)
{
    // Resuming nothing returns control to Resume, which then finishes the fiber.
    if (stopped_) {
        return std::noop_coroutine();
    }
    // A callee whose object is already gone is not linked in, so the handle returned below is the
    // caller's own.
    if (!callee.IsOrphaned()) {
        callee.fiber = this;
        callee.caller = std::exchange(innermost_, &callee);
    }
    return innermost_->handle;
}

std::coroutine_handle<> Fiber::Leave(Call& callee)
{
    innermost_ = callee.caller;
    if (const Call* orphan = OutermostOrphan()) {
        innermost_ = orphan->caller;
    }
    // An exception that no caller will see is logged here.
    const bool callerGoesOn = innermost_ && innermost_ == callee.caller && !stopped_;
    if (callee.exception && !callerGoesOn) {
        Log::Exception(callee.exception, TypeName(starter_));
    }
    return innermost_ && !stopped_ ? innermost_->handle : std::noop_coroutine();
}

Call* Fiber::OutermostOrphan() const
{
    // The walk does not end at the first orphan, because one further out takes the inner calls
    // with it.
    Call* orphan = nullptr;
    for (Call* call = innermost_; call; call = call->caller) {
        if (call->IsOrphaned()) {
            orphan = call;
        }
    }
    return orphan;
}

void Fiber::Finish()
{
    const auto keepAlive = shared_from_this();
    stopped_ = true;
    innermost_ = nullptr;
    // Awaited calls are destroyed along with the root, since each caller's frame holds the task it
    // awaits.
    std::exchange(root_, nullptr)->handle.destroy();
    for (const auto& weakWaiter : std::exchange(waiters_, {})) {
        // A waiter may have moved on to another wait since it signed up, so its current target is
        // checked.
        if (auto waiter = weakWaiter.lock(); waiter && waiter->awaited_ == this) {
            Service<Scheduler>().Release(std::move(waiter));
        }
    }
}

} // namespace Detail
} // namespace Engine
