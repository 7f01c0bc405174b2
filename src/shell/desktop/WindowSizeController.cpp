#include "shell/desktop/WindowSizeController.h"

#include "engine/data/StoredSettings.h"
#include "engine/ports/WindowPort.h"

namespace Lumbra::Desktop {
namespace {

using BrowserParam = WindowSizeController::BrowserParam;
using enum WindowSizeController::EBrowserSize;

constexpr char kWindowSizeKey[] = "KeyWindowSize";
constexpr int kLeastMonitorHeightForMiddle = 600;

constexpr BrowserParam SizeSmall{320, 568, Small};
constexpr BrowserParam SizeMiddle{400, 710, Middle};
constexpr BrowserParam SizeLarge{560, 994, Large};

} // namespace

BrowserParam WindowSizeController::GetCurrentSizeParam(EBrowserSize size)
{
    switch (size) {
    case Large:
        return SizeLarge;
    case Middle:
        return SizeMiddle;
    default:
        return SizeSmall;
    }
}

BrowserParam WindowSizeController::LoadBrowserSize()
{
    const StoredSettings& settings = Service<StoredSettings>();
    if (settings.Has(kWindowSizeKey)) {
        return GetCurrentSizeParam(EBrowserSize{settings.GetInt(kWindowSizeKey)});
    }
    return Port<WindowPort>().MonitorSize().height < kLeastMonitorHeightForMiddle ? SizeSmall
                                                                                  : SizeMiddle;
}

void WindowSizeController::SetCurrentSize(BrowserParam size)
{
    if (size != m_currentSize) {
        m_currentSize = size;
        ChangeWindowSize();
    }
}

void WindowSizeController::OnUpdate()
{
    const PixelSize wanted{m_currentSize.Width, m_currentSize.Height};
    if (wanted != PixelSize{} && Port<WindowPort>().Size() != wanted) {
        Port<WindowPort>().Resize(wanted);
    }
}

void WindowSizeController::ChangeWindowSize() const
{
    Port<WindowPort>().Resize({m_currentSize.Width, m_currentSize.Height});
    Service<StoredSettings>().SetInt(kWindowSizeKey, static_cast<int>(m_currentSize.BrowserSize));
}

} // namespace Lumbra::Desktop
