/*
 * Prefers the tip it is given and otherwise draws a built-in one; with neither, the label keeps
 * its text.
 */
#include "campaign/screen/LoadingTipsText.h"

#include "engine/core/Random.h"
#include "engine/data/Text.h"

namespace SingleCampaign {

void LoadingTipsText::SetTips(std::string_view tips)
{
    if (!tips.empty()) {
        LabelText->SetText(PercentDecode(tips));
    } else if (!TipsTexts.empty()) {
        const int drawn = Random::Int(0, static_cast<int>(TipsTexts.size()));
        // Built-in tips spell a line break as a backslash and an n.
        LabelText->SetText(ReplaceAll(TipsTexts[drawn], "\\n", "\n"));
    }
}

} // namespace SingleCampaign
