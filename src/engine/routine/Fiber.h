#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Seconds.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

inline namespace Engine {
namespace Detail {

class Fiber;

/// One coroutine call within a fiber's chain of calls.
struct Call {
    Fiber* fiber = nullptr;
    Call* caller = nullptr;
    std::coroutine_handle<> handle;
    std::exception_ptr exception;
    /// What a member routine calls `this`. The call is never resumed once that is destroyed.
    Owner self;
    bool isMember = false;

    bool IsOrphaned() const { return isMember && !self; }
};

/// What a suspended fiber waits for.
struct Wake {
    enum class On { GameTime, RealTime, Condition, FrameEnd, OtherFiber };

    On on = On::GameTime;
    Seconds time{};
    std::function<bool()> condition;
};

/// A started routine: its chain of coroutine calls and what the innermost waits for.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    /// Takes over the coroutine of `root`. `starter` names the fiber in the error log.
    Fiber(Call& root, const std::type_info& starter);
    ~Fiber();

    bool IsRunning() const { return !stopped_; }
    const Wake& Waiting() const { return wake_; }

    /// Whether the routine phase of this frame should resume it.
    bool IsDue();
    /// Runs to the next wait.
    void Resume();
    /// Ends it now or, from within, at its next wait.
    void Stop();

    // The rest is for the awaitables. Those that give a handle say what runs next.
    void Suspend(Wake wake);
    void SuspendUntilEndOf(Fiber& other);
    std::coroutine_handle<> Enter(Call& callee);
    std::coroutine_handle<> Leave(Call& callee);

private:
    Call* OutermostOrphan() const;
    void Finish();

    Call* root_;
    Call* innermost_;
    const std::type_info& starter_;
    Wake wake_;
    std::int64_t suspendedInFrame_ = 0;
    const Fiber* awaited_ = nullptr;
    std::vector<std::weak_ptr<Fiber>> waiters_;
    bool executing_ = false;
    bool stopped_ = false;
};

} // namespace Detail
} // namespace Engine
