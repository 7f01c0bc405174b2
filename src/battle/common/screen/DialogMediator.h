#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

/// Keeps a screen's open dialogs by name, and closes them on a key or tap, after a time, or when
/// another of the same name opens.
class DialogMediator : public Component {
public:
    using Action = std::function<void()>;

    /// A time-out of 0 means never.
    void ShowDialog(std::string name, const Action& open, Action close, bool anyKeyClose,
                    Seconds timeout);

private:
    struct DialogSpec {
        std::string name;
        Action close;
        bool anyKeyClose = false;
        Seconds timeout{};
        Seconds openedTime{};

        bool HasTimedOut() const;
    };

    void OnUpdate() override;
    void CloseIf(const std::function<bool(const DialogSpec&)>& isDue);

    std::vector<DialogSpec> showingDialogs;
};
