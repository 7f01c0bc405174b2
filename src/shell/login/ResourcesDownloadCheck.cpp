/*
 * Fills in the size, shows the prompt and ties its two buttons to the caller's callbacks.
 */
#include "shell/login/ResourcesDownloadCheck.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kBytesPerHundredthMegabyte = 10'000;

/// Never less than "0.01 MB".
std::string SizeText(double bytes)
{
    // 1,234,567 bytes round to 123 hundredths and read "1.23 MB"; 0 bytes are lifted to 1
    // hundredth.
    const double hundredths = std::max(1.0, std::round(bytes / kBytesPerHundredthMegabyte));
    return fmt::format("{:.2f} MB", hundredths / 100);
}

} // namespace

void ResourcesDownloadCheck::Initialize(double bytes, std::function<void()> onYes,
                                        std::function<void()> onNo)
{
    m_txtFileSize->SetText(SizeText(bytes));
    SetActive(true);

    // Without this, a second Initialize would leave the earlier callbacks attached, and one click
    // would run both.
    m_btnYes->clicked.RemoveAll();
    m_btnYes->clicked.Add(this, [this, onYes = std::move(onYes)] {
        SetActive(false);
        onYes();
    });
    m_btnNo->clicked.RemoveAll();
    m_btnNo->clicked.Add(this, std::move(onNo));
}
