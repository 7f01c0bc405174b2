#include "shell/history/HistoryManager.h"

#include "engine/scene/World.h"
#include "shell/login/LoginDataStore.h"

namespace Lumbra {

void HistoryManager::PushWebviewHistory(std::string url)
{
    const HistoryInfo page = WebviewHistoryInfo{url};
    if (historyStack.empty() || historyStack.back() == page) {
        return;
    }
    Push(LoginDataStore::Instance().IsKeptOutOfHistory(url) ? BlankHistoryInfo{} : page);
}

void HistoryManager::PushSceneHistory(std::string sceneName)
{
    Push(SceneHistoryInfo{std::move(sceneName)});
}

void HistoryManager::HistoryBack()
{
    if (historyStack.size() < 2) {
        World::Current().RequestQuit();
        return;
    }
    while (const std::optional<HistoryInfo> entry = GetPeek()) {
        PopPeekHistory();
        if (!std::holds_alternative<BlankHistoryInfo>(*entry) && entry != forefrontHistory) {
            std::visit([](const auto& place) { place.Go(); }, *entry);
            return;
        }
    }
}

std::optional<HistoryInfo> HistoryManager::GetPeek() const
{
    return historyStack.empty() ? std::nullopt : std::optional(historyStack.back());
}

void HistoryManager::PopPeekHistory()
{
    if (!historyStack.empty()) {
        historyStack.pop_back();
    }
}

void HistoryManager::PopRemoveInHistoryStack(std::string sceneName)
{
    const HistoryInfo scene = SceneHistoryInfo{std::move(sceneName)};
    while (GetPeek() == scene) {
        PopPeekHistory();
    }
}

void HistoryManager::Push(HistoryInfo entry)
{
    forefrontHistory = entry;
    historyStack.push_back(std::move(entry));
}

} // namespace Lumbra
