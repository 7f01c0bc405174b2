#pragma once

#include "shell/desktop/CanvasAlertBase.h"

inline namespace Engine {
class ScrollView;
}

namespace Lumbra::Desktop {

/// The general alert: a text and one to three buttons. With a scroll view it doubles as a log view.
class CanvasAlertCommon : public CanvasAlertBase {
public:
    enum class Layout { oneBtn, twoBtn, threeBtn };

    /// Adds a line to the text that log views show.
    static void Log(std::string_view line);
    /// The same without a line feed.
    static void addDetail(std::string_view text);

    /// Shows as many buttons as the labels call for.
    void SetParams(const Params& params) override;
    void ChangeLayout(Layout layout);

    Ref<Label> _detail;
    Ref<ScrollView> _scrollRect;

private:
    void OnUpdate() override;
    Routine ScrollToEnd();

    std::string oldLogs;
};

namespace DialogManager {

/// A general alert with one button and no way to cancel.
void NetworkErrorDialog(std::string title, std::string message, std::string button,
                        std::function<void()> onClosed);

} // namespace DialogManager
} // namespace Lumbra::Desktop
