#pragma once

#include "engine/routine/Routine.h"

#include <string>

inline namespace Engine {
class Object;
}

/// What the fortune panel needs of a battle's server link.
class IFortuneLink {
public:
    /// Asks for the stock, and answers with `OmikujiCount` and `SetInteractable_ToSoloBtn`.
    virtual void OmikujicountReceiver() = 0;
    /// Draws, and answers with `OmikujiImgSet` and `setOmikujiCntText`.
    virtual Routine Omikujireceiver() = 0;
    /// Shows the slip of a picture id in the target's sprite renderer.
    virtual void OmikujiImgReceiver(const std::string& id, Object& target) = 0;
    /// Once the battle is won or lost, the panel closes and asks for nothing more.
    virtual bool IsBattleOver() const = 0;

protected:
    ~IFortuneLink() = default;
};
