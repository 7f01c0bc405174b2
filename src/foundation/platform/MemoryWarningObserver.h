#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Lumbra {

/// Frees memory when the device runs low, which it says with the message "InvokeMemoryWarning" to
/// the object "MemoryWarningObserver".
class MemoryWarningObserver : public Component {
public:
    /// Made on first use, on an object that outlives scenes.
    static MemoryWarningObserver& Instance();

    /// The action runs before those that were added earlier.
    ListenerId AddAction_OnReceivedMemoryWarning(Owner owner, std::function<void()> action);
    void RemoveAction_OnReceivedMemoryWarning(ListenerId action);

private:
    struct Action {
        ListenerId id;
        std::function<void()> run;
    };

    void OnStart() override;
    void OnMessage(const std::string& name, const std::string& text) override;

    std::vector<Action> onReceivedMemoryWarning;
    int lastId = 0;
};

} // namespace Lumbra
