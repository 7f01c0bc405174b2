#pragma once

#include "engine/scene/Component.h"

namespace SingleCampaign {

class BehaviourController;

/// The dialog that asks whether the player really gives up the battle. It closes by itself when
/// the quest is over.
class ResignViewManager : public Component {
public:
    void ResignButton_OnClick() const;
    void CancelButton_OnClick() const;

    Ref<BehaviourController> controller;

private:
    void OnUpdate() override;
};

} // namespace SingleCampaign
