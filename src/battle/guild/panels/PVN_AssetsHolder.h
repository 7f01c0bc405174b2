#pragma once

#include "engine/render/Sprite.h"
#include "foundation/platform/SingletonComponent.h"

/// The pictures that only a rule battle shows.
class PVN_AssetsHolder : public Orvell::Common::SingletonComponent<PVN_AssetsHolder> {
public:
    /// For the button that opens the board of conditions.
    SpritePtr sprHeaderButton;
};
