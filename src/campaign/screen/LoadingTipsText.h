#pragma once

#include "engine/ui/Label.h"

namespace SingleCampaign {

/// Shows a tip on the loading screen.
class LoadingTipsText : public Component {
public:
    /// Shows the percent-encoded text or, if that is empty, one of the built-in tips.
    void SetTips(std::string_view tips);

    std::vector<std::string> TipsTexts;
    Ref<Label> LabelText;
};

} // namespace SingleCampaign
