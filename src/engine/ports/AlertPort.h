#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

inline namespace Engine {

/// The texts of one alert. The title may be empty; the buttons stand from left to right.
struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

/// Shows alerts above the scene, the web view and movies.
class AlertPort {
public:
    using Closed = std::function<void(std::size_t button)>;
    /// Tells the alerts apart; never used twice in a run.
    using Id = std::size_t;

    virtual ~AlertPort() = default;

    /// Returns at once, and frames go on. Several alerts may be open, the newest on top.
    /// `onClosed` is called once, in a later frame, with the index of the pressed button.
    virtual Id Show(Alert alert, Closed onClosed) = 0;
    /// Takes an open alert away unanswered: its `onClosed` is never called. One that has closed
    /// already is left as it is.
    virtual void Close(Id alert) = 0;
};

} // namespace Engine
