#pragma once

#include "engine/ui/Label.h"

namespace SingleCampaign {

/// Fits a speech balloon's frame around its text.
class ChatBalloon : public Component {
public:
    static constexpr bool kCopyable = true;

    void AdjustSize() const;

    Ref<Label> TargetText;
    Ref<Object> Balloon;

private:
    void OnEnable() override { AdjustSize(); }
};

} // namespace SingleCampaign
