#pragma once

#include "engine/animation/Animator.h"

class SlotJobControll;
class VarothSlotController;

/// The characters' fight during one spin: each has an order at the start and at each reel stop.
/// It removes itself when the round completes.
class SlotBattle : public Component {
public:
    void Initialize(VarothSlotController& controller, const JsonObject& battle);

private:
    void GiveOrders(const VarothSlotController& controller, const JsonObject& orders, int stop);
    Routine Follow(JsonObject order, Ref<SlotJobControll> character, bool appears);
};

/// The circle that hints at a spin's luck.
class MagicCircle : public Component {
public:
    void SetMagicCircle(VarothSlotController& controller, const JsonArray& entries);

    Ref<Animator> m_animMagicCircle;
};
