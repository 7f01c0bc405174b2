#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

inline namespace Engine {
class Toggle;
}

namespace Orvell::DebugUtilities {

struct HostGroup;

/// The developers' window that lists the game servers and lets one be picked.
class HostSelectorController : public Component {
public:
    void ShowWindow();
    /// Also empties the list.
    void HideWindow();
    /// Adds the groups at `DebugApiUrl` to the list. A failure adds nothing.
    void RequestDebugHostGroupList();

    std::string DebugApiUrl;
    std::string SelectedUrl;

    Event<> OnSaveClicked;
    Event<> OnCancelClicked;
    /// Raised as the window opens, for its owner to fill in the label "Uuid".
    Event<> SetUserData;

    Ref<Object> HostSelectWindow;
    Ref<Object> HostListRoot;
    Ref<Object> HostListHeaderBase;
    Ref<Object> HostListContentBase;

private:
    struct HostLine {
        Ref<Toggle> toggle;
        std::string url;
    };

    void OnCreate() override;

    void OnReciveHostGroups(const std::vector<HostGroup>& groups);
    Object& AddLine(const Object& lineTemplate, std::string text);
    void OnHostSelected(std::string url);

    std::vector<HostLine> hostListContents;
    Ref<Object> DebugManager;
    bool isEnableWindow = false;
};

} // namespace Orvell::DebugUtilities
