/*
 * Writes the combo count and replays its effect, then shows the attack bonus if it still exceeds 1
 * after rounding down and the chance flag is set.
 */
#include "campaign/screen/ComboDisplay.h"

#include "engine/animation/Animator.h"

#include <fmt/core.h>

#include <cmath>

namespace SingleCampaign {

void ComboDisplay::Show(int combo, double damageBonus, bool chance) const
{
    if (combo > 0) {
        SetActive(true);
        ComboNum->SetText(std::to_string(combo));
        GetObject().Get<Animator>()->Play("ComboEffect");
    }

    // Without the allowance, 1.15 would round down to 1.14.
    constexpr double kAllowance = 1e-9;
    const double bonus = std::floor(damageBonus * 100 + kAllowance) / 100;
    if (bonus > 1) {
        std::string text = fmt::format("{:.2f}", bonus);
        // Drops one zero at most: 1.20 reads 1.2, and 2.00 reads 2.0.
        if (text.ends_with('0')) {
            text.pop_back();
        }
        AttackBuffText->SetText(text);
    }
    AttackBuffWrapper->SetActive(bonus > 1 && chance);
    ComboChanceBadge->SetActive(chance);
}

} // namespace SingleCampaign
