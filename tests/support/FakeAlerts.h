#pragma once

#include "engine/ports/AlertPort.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

/// Keeps alerts open until the test answers them, or the game takes them away.
class FakeAlerts : public AlertPort {
public:
    /// Oldest first.
    std::vector<Alert> open;
    /// How many alerts have been shown so far.
    std::size_t shown = 0;

    Id Show(Alert alert, Closed onClosed) override
    {
        open.push_back(std::move(alert));
        callbacks_.push_back(std::move(onClosed));
        ids_.push_back(++shown);
        return shown;
    }

    void Close(Id alert) override
    {
        if (const auto found = std::ranges::find(ids_, alert); found != ids_.end()) {
            Forget(found - ids_.begin());
        }
    }

    /// Presses the button of the newest alert that has it; the game hears of it in the next frame.
    void Answer(const std::string& label)
    {
        for (auto index = std::ssize(open); index-- > 0;) {
            const auto& buttons = open[index].buttons;
            if (const auto found = std::ranges::find(buttons, label); found != buttons.end()) {
                World::Current().Post(std::bind_front(callbacks_[index], found - buttons.begin()));
                Forget(index);
                return;
            }
        }
        throw std::logic_error("No open alert has the button " + label);
    }

private:
    void Forget(std::ptrdiff_t index)
    {
        open.erase(open.begin() + index);
        callbacks_.erase(callbacks_.begin() + index);
        ids_.erase(ids_.begin() + index);
    }

    std::vector<Closed> callbacks_;
    std::vector<Id> ids_;
};
