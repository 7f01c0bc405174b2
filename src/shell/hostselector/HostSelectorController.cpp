#include "shell/hostselector/HostSelectorController.h"

#include "engine/data/StoredSettings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "foundation/net/APIClient.h"
#include "shell/hostselector/HostSelectorConfig.h"

namespace Orvell::DebugUtilities {
namespace {

/// The list is asked for before any login, so its envelope names no real device or session.
class AnonymousProtocol : public Http::AbstractQuarnMsgPackProtocol {
    std::optional<std::string> GetRequestContainerUuid() const override { return "none"; }
    std::optional<std::string> GetRequestContainerSessionId() const override { return "none"; }
};

} // namespace

void HostSelectorController::OnCreate()
{
    DebugManager = Find("DebugManager");
    if (DebugManager) {
        DebugManager->SetActive(false);
    }
}

void HostSelectorController::ShowWindow()
{
    if (!isEnableWindow) {
        isEnableWindow = true;
        HostSelectWindow->SetActive(true);
        SetUserData.Raise();
    }
    if (DebugManager && Service<StoredSettings>().GetInt("ShowLog") == 1) {
        DebugManager->SetActive(true);
    }
}

void HostSelectorController::HideWindow()
{
    if (isEnableWindow) {
        isEnableWindow = false;
        HostSelectWindow->SetActive(false);
        HostListRoot->DestroyChildrenNow();
        hostListContents.clear();
    }
}

void HostSelectorController::RequestDebugHostGroupList()
{
    Http::APIClient::RegistAPI(HostSelectorConfigManager::GetConfig().GetDebugHostGroupListAPI(
        DebugApiUrl, Owned(this, [this](const auto& groups) { OnReciveHostGroups(groups); }),
        [](const auto&) {}, std::make_shared<AnonymousProtocol>()));
}

void HostSelectorController::OnReciveHostGroups(const std::vector<HostGroup>& groups)
{
    for (const HostGroup& group : groups) {
        AddLine(*HostListHeaderBase, group.name);
        for (const std::string& url : group.hosts) {
            const Ref<Toggle> toggle = AddLine(*HostListContentBase, url).Get<Toggle>();
            toggle->SetOnSilently(url == SelectedUrl);
            toggle->changed.Add(this, [this, url](bool) { OnHostSelected(url); });
            hostListContents.push_back({toggle, url});
        }
    }
}

Object& HostSelectorController::AddLine(const Object& lineTemplate, std::string text)
{
    const int index = HostListRoot->ChildCount();
    Object& line = lineTemplate.Copy(HostListRoot);
    line.SetName(fmt::format("{:03}", index));
    line.GetBelow<Label>()->SetText(std::move(text));
    line.SetActive(true);
    return line;
}

void HostSelectorController::OnHostSelected(std::string url)
{
    SelectedUrl = std::move(url);
    for (const HostLine& line : hostListContents) {
        line.toggle->SetOnSilently(line.url == SelectedUrl);
    }
}

} // namespace Orvell::DebugUtilities
