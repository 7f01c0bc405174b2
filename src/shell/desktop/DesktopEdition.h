#pragma once

#include "foundation/platform/SingletonComponent.h"

inline namespace Engine {
class WebView;
}

namespace Lumbra::Desktop {

class CanvasAlertBase;

/// What the game has only in a desktop window: F1 opens the size dialog and F2 the sound dialog,
/// in every scene. The back key closes them.
class DesktopEdition : public Orvell::Common::SingletonComponent<DesktopEdition> {
public:
    /// Sizes the window and listens for the keys from now on.
    static void Install();

    /// True through the frame in which the dialog closes, so its back key does nothing else.
    bool IsDialogOpen() const { return static_cast<bool>(dialog); }

private:
    void OnUpdate() override;
    void Open(std::string_view templatePath);
    void KeepPageAside();

    Ref<CanvasAlertBase> dialog;
    Ref<WebView> pageAside;
};

} // namespace Lumbra::Desktop
