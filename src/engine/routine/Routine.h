#pragma once

#include "engine/routine/Fiber.h"

#include <optional>

inline namespace Engine {

template <class T>
class Task;

namespace Detail {

template <class T>
struct Returned {
    std::optional<T> value;

    void return_value(T result) { value.emplace(std::move(result)); }
};

template <>
struct Returned<void> {
    void return_void() {}
};

template <class T>
struct Promise : Call, Returned<T> {
    struct Leaving : std::suspend_always {
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept
        {
            return self.promise().fiber->Leave(self.promise());
        }
    };

    Promise() = default;
    /// The language passes a member routine's object first.
    template <std::derived_from<Tracked> Self>
    explicit Promise(Self& object, auto&...)
    {
        self = object;
        isMember = true;
    }

    Task<T> get_return_object()
    {
        handle = std::coroutine_handle<Promise>::from_promise(*this);
        return Task<T>(*this);
    }
    std::suspend_always initial_suspend() { return {}; }
    Leaving final_suspend() noexcept { return {}; }
    void unhandled_exception() { exception = std::current_exception(); }
};

} // namespace Detail

/// A routine that gives a value. Calling one only makes it; it runs when it is started on a
/// component (`Start(Blink())`) or awaited by another routine (`co_await Blink()`).
///
/// An awaited routine is part of its caller, like a called function: it shares the caller's
/// component, is stopped with it, and its exceptions reach the caller. If it is a member of
/// something that is destroyed meanwhile, it ends there; the caller goes on, or gets a
/// DeadReference if it waited for a value.
///
/// Take parameters by value, and never make a routine of a capturing lambda: both would be gone
/// after the first wait.
template <class T>
class [[nodiscard("a routine does nothing until it is started or awaited")]] Task {
public:
    using promise_type = Detail::Promise<T>;

    /// No routine: starting it does nothing, and so does awaiting it for no value.
    Task() = default;
    Task(Task&& other) noexcept : promise_(std::exchange(other.promise_, nullptr)) {}
    Task& operator=(Task other) noexcept
    {
        std::swap(promise_, other.promise_);
        return *this;
    }
    ~Task()
    {
        if (promise_) {
            promise_->handle.destroy();
        }
    }

    explicit operator bool() const { return promise_ != nullptr; }

    auto operator co_await() && { return Awaiter{std::move(*this)}; }

private:
    friend promise_type;
    friend class RoutineSet;

    struct Awaiter {
        Task task;

        bool await_ready() const { return !task; }
        template <class Caller>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Caller> caller)
        {
            return caller.promise().fiber->Enter(*task.promise_);
        }
        T await_resume()
        {
            if (task && task.promise_->exception) {
                std::rethrow_exception(task.promise_->exception);
            }
            if constexpr (!std::is_void_v<T>) {
                if (!task || !task.promise_->value) {
                    throw DeadReference("an awaited routine ended before it had a value");
                }
                return std::move(*task.promise_->value);
            }
        }
    };

    explicit Task(promise_type& promise) : promise_(&promise) {}

    promise_type* promise_ = nullptr;
};

/// A routine without a value.
using Routine = Task<void>;

/// A started routine. Dropping the handle leaves it running. `co_await handle` goes on in the
/// frame in which that routine ends or is stopped, or at once if it has.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Ends the routine: now or, from within it, at its next wait.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    template <class Caller>
    void await_suspend(std::coroutine_handle<Caller> caller) const
    {
        caller.promise().fiber->SuspendUntilEndOf(*fiber_.lock());
    }
    void await_resume() const {}

private:
    friend class RoutineSet;

    explicit RoutineHandle(std::weak_ptr<Detail::Fiber> fiber) : fiber_(std::move(fiber)) {}

    std::weak_ptr<Detail::Fiber> fiber_;
};

/// The routines that one component has started. They end with the set.
class RoutineSet {
public:
    RoutineSet() = default;
    RoutineSet(const RoutineSet&) = delete;
    RoutineSet& operator=(const RoutineSet&) = delete;
    ~RoutineSet() { StopAll(); }

    /// Runs the routine to its first wait. `starter` names it in the error log.
    template <class T>
    RoutineHandle Start(Task<T> task, const std::type_info& starter)
    {
        return task ? Start(*std::exchange(task.promise_, nullptr), starter) : RoutineHandle();
    }
    void StopAll();

private:
    RoutineHandle Start(Detail::Call& root, const std::type_info& starter);

    std::vector<RoutineHandle> started_;
};

/// One of the waits below.
class [[nodiscard("a wait does nothing without co_await")]] Waiting {
public:
    explicit Waiting(Detail::Wake wake) : wake_(std::move(wake)) {}

    bool await_ready() const { return wake_.condition && wake_.condition(); }
    template <class Caller>
    void await_suspend(std::coroutine_handle<Caller> caller)
    {
        caller.promise().fiber->Suspend(std::move(wake_));
    }
    void await_resume() const {}

private:
    Detail::Wake wake_;
};

Waiting NextFrame();
/// After this frame's animators, before its pending destroys.
Waiting EndOfFrame();
/// Game time. Zero or less is the next frame.
Waiting Wait(Seconds duration);
/// Real time, whatever the time scale.
Waiting WaitReal(Seconds duration);
/// Tests the condition now and then once a frame. It may capture the routine's locals and `this`.
Waiting Until(std::function<bool()> condition);

} // namespace Engine
