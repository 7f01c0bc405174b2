#pragma once

#include "engine/ui/Label.h"

/// The chained notice that stands while the player's actions are locked.
class GvcPenaltyPopup : public Component {
public:
    void Show(const std::string& message);
    void Hide();

    Ref<Label> MessageText;
    Ref<Object> ChainTopImage;
    Ref<Object> ChainBottomImage;

private:
    void OnStart() override;
};
