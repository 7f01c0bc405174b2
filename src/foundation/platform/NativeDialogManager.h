#pragma once

#include "foundation/platform/SingletonComponent.h"

namespace Lumbra {

/// Shows the system's own alerts and calls back when they close. Several may be open at once.
///
/// An alert outlives the scene that opened it: wrap an action that captures `this` in `Owned`.
class NativeDialogManager : public Orvell::Common::SingletonComponent<NativeDialogManager> {
public:
    using Closed = std::function<void()>;
    /// True when the first, negative button closed the alert.
    using Answered = std::function<void(bool isNegative)>;

    void CreateAlert(std::string title, std::string message, std::string button,
                     Closed onClosed = {});
    void CreateAlert(std::string title, std::string message, std::string negativeButton,
                     std::string positiveButton, Answered onClosed);

    /// The network error with one button: retry if `isRetry`, else OK.
    void CreateDefaultNetworkConnectionErrorDialog(bool isRetry, Closed onClosed);
    /// The network error with both buttons; the action gets true for retry.
    void CreateDefaultNetworkConnectionErrorDialog(Answered onClosed);

private:
    /// Returns the name of the object that waits for the alert's answer.
    std::string CreateViewer(Answered onClosed);

    Ref<Object> nativeDialogRoot;
};

} // namespace Lumbra
