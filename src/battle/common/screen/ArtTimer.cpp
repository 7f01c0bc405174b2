/*
 * Turns the art's two server times into one countdown, with the look and label of the phase it is
 * in.
 */
#include "battle/common/screen/ArtTimer.h"

#include "battle/common/screen/Countdown.h"

namespace {

struct TimeLook {
    Gradient gradient;
    Color edge;
};

constexpr TimeLook kPreparing{{{1, 0, 0}, {0.705, 0, 0}}, Color::White()};
constexpr TimeLook kRunning{{{1, 0.96, 0.552}, {1, 0.68, 0}}, Color::Black()};

} // namespace

std::optional<ArtPhase> ArtTimer::Show(const JsonObject& art) const
{
    ArtTimerLeft->SetActive(!art.IsEmpty());
    if (art.IsEmpty()) {
        ArtActivateLabel->SetActive(false);
        ArtLimitLabel->SetActive(false);
        return {};
    }
    const std::int64_t toActivation = Countdown::Until(art.GetNumber("activate_time"));
    const std::int64_t toLimit = Countdown::Until(art.GetNumber("limit_time"));
    // Leaving before the labels are touched keeps the last second's text on the panel.
    if (toActivation == 0 || toLimit < 1) {
        return {};
    }
    // Until goes below 0 once a time has passed, so the sign tells the phase: 5 and 65 show 5 as
    // Preparing, -5 and 55 show 55 as Running.
    const bool isPreparing = toActivation > 0;
    const TimeLook& look = isPreparing ? kPreparing : kRunning;
    ArtActivateLabel->SetActive(isPreparing);
    ArtLimitLabel->SetActive(!isPreparing);
    ArtTimeLabel->gradient = look.gradient;
    ArtTimeLabel->shadow.color = look.edge;
    ArtTimeLabel->outline.color = look.edge.WithAlpha(0.5);
    ArtTimeLabel->SetText(Countdown::FormatTime(isPreparing ? toActivation : toLimit));
    return isPreparing ? ArtPhase::Preparing : ArtPhase::Running;
}
