#pragma once

#include "foundation/platform/SingletonComponent.h"

namespace Lumbra {

/// Shows the system's own alerts and calls back when they close. Several may be open at once.
///
/// An alert outlives the scene that opened it: wrap an action that captures `this` in `Owned`.
/// Each opening gives the object that stands for the alert; destroying it takes the alert away
/// unanswered, as when what it asks about has ended.
class NativeDialogManager : public Orvell::Common::SingletonComponent<NativeDialogManager> {
public:
    using Closed = std::function<void()>;
    /// True when the first, negative button closed the alert.
    using Answered = std::function<void(bool isNegative)>;

    Ref<Object> CreateAlert(std::string title, std::string message, std::string button,
                            Closed onClosed = {});
    Ref<Object> CreateAlert(std::string title, std::string message, std::string negativeButton,
                            std::string positiveButton, Answered onClosed);

    /// The network error with one button: retry if `isRetry`, else OK.
    Ref<Object> CreateDefaultNetworkConnectionErrorDialog(bool isRetry, Closed onClosed);
    /// The network error with both buttons; the action gets true for retry.
    Ref<Object> CreateDefaultNetworkConnectionErrorDialog(Answered onClosed);

    /// Takes an alert away at once, unanswered; one that has closed is left as it is.
    static void Close(const Ref<Object>& dialog);

private:
    /// The object that waits for the alert's answer.
    Object& CreateViewer(Answered onClosed);

    Ref<Object> nativeDialogRoot;
};

} // namespace Lumbra
