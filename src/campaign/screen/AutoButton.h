#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

/// Gives the button on its object one look while auto mode is on and another while it is off.
class AutoButton : public Component {
public:
    void ChangeButtonStatus(bool isAuto) const
    {
        GetObject().Get<Image>()->SetSprite(isAuto ? OffAutoChangeSprite : AutoChangeSprite);
    }

    SpritePtr AutoChangeSprite;
    SpritePtr OffAutoChangeSprite;
};
