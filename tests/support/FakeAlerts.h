#pragma once

#include "engine/ports/AlertPort.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

/// Keeps alerts open until the test answers them.
class FakeAlerts : public AlertPort {
public:
    /// Oldest first.
    std::vector<Alert> open;

    void Show(Alert alert, Closed onClosed) override
    {
        open.push_back(std::move(alert));
        callbacks_.push_back(std::move(onClosed));
    }

    /// Presses the button of the newest alert that has it; the game hears of it in the next frame.
    void Answer(const std::string& label)
    {
        for (auto index = std::ssize(open); index-- > 0;) {
            const auto& buttons = open[index].buttons;
            if (const auto found = std::ranges::find(buttons, label); found != buttons.end()) {
                World::Current().Post(std::bind_front(callbacks_[index], found - buttons.begin()));
                open.erase(open.begin() + index);
                callbacks_.erase(callbacks_.begin() + index);
                return;
            }
        }
        throw std::logic_error("No open alert has the button " + label);
    }

private:
    std::vector<Closed> callbacks_;
};
