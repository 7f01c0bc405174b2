#pragma once

#include "foundation/platform/SingletonComponent.h"

namespace Lumbra::Desktop {

/// Holds the window at one of three sizes, and remembers the player's choice between runs.
class WindowSizeController : public Orvell::Common::SingletonComponent<WindowSizeController> {
public:
    enum class EBrowserSize { Small, Middle, Large };

    struct BrowserParam {
        int Width = 0;
        int Height = 0;
        EBrowserSize BrowserSize = EBrowserSize::Small;

        bool operator==(const BrowserParam&) const = default;
    };

    /// The small size for a value that is none of the three.
    static BrowserParam GetCurrentSizeParam(EBrowserSize size);
    /// The stored size, or else one that suits the monitor.
    static BrowserParam LoadBrowserSize();

    void Initialize() { SetCurrentSize(LoadBrowserSize()); }

    const BrowserParam& CurrentSize() const { return m_currentSize; }
    /// Resizes the window and stores the choice, unless it is the current one.
    void SetCurrentSize(BrowserParam size);

private:
    void OnUpdate() override;
    void ChangeWindowSize() const;

    BrowserParam m_currentSize;
};

} // namespace Lumbra::Desktop
