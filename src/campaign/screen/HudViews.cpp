/*
 * Writes the SP number at once, while the gauge's level glides to its new height.
 */
#include "campaign/screen/HudViews.h"

#include "engine/data/Text.h"
#include "engine/tween/Tween.h"

namespace SingleCampaign {

void SpGaugeView::Show(double sp, double max) const
{
    SpValueText->SetText(NumberText(sp));
    // Full rests at 42.05, half at 5.55 and empty at -30.95.
    const double level = kFullLevel - kDepth * (1 - Ratio(sp, max));
    Tween::MoveTo(SPguege, {SPguege->Position().x, level}, 0.5s).With(Ease::OutSine);
}

} // namespace SingleCampaign
