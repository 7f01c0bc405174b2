#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Seconds.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

inline namespace Engine {

namespace Detail {

struct Timer {
    Owner owner;
    Seconds due;
    std::optional<Seconds> interval;
    std::function<void()> action;
};

} // namespace Detail

/// A pending call. Dropping the handle leaves it pending.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::weak_ptr<Detail::Timer> timer) : timer_(std::move(timer)) {}

    void Cancel() const;

private:
    std::weak_ptr<Detail::Timer> timer_;
};

/// Delayed and repeating calls on game time. Unlike routines they go on while their owner is
/// hidden. Components have After and Every for short.
class Timers {
public:
    TimerHandle Add(Owner owner, Seconds delay, std::optional<Seconds> interval,
                    std::function<void()> action);

    /// Calls each timer that is due, at most once.
    void RunDue();

private:
    std::vector<std::shared_ptr<Detail::Timer>> timers_;
};

} // namespace Engine
