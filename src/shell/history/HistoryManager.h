#pragma once

#include "foundation/platform/SingletonComponent.h"
#include "shell/history/HistoryInfo.h"

namespace Lumbra {

/// The way back through pages and scenes. An entry is popped when the player goes back to it, and
/// pushes itself again once it shows. Scenes have the short forms in shell/Navigation.h.
class HistoryManager : public Orvell::Common::SingletonComponent<HistoryManager> {
public:
    /// Ignored for the page that is on top already, and until some scene has pushed itself.
    /// A page that the login's patterns keep out of the history leaves a blank entry.
    void PushWebviewHistory(std::string url);
    void PushSceneHistory(std::string sceneName);

    /// Goes to the newest entry that is neither blank nor the same as the one pushed last.
    /// With fewer than two entries it quits the app.
    void HistoryBack();

    /// The top entry, if there is one.
    std::optional<HistoryInfo> GetPeek() const;
    void PopPeekHistory();
    /// Pops for as long as the top entry is that scene.
    void PopRemoveInHistoryStack(std::string sceneName);

private:
    void Push(HistoryInfo entry);

    std::vector<HistoryInfo> historyStack;
    /// The entry pushed last. Popping does not change it.
    HistoryInfo forefrontHistory;
};

} // namespace Lumbra
