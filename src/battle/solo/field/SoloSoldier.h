#pragma once

#include "battle/solo/field/SoloActionSpliter.h"

/// The player or an assisting player, on the object named by their uid.
class SoloSoldier : public SoloActionSpliter {
public:
    bool TakesStep(const JsonObject& step) const override;
    void MyState() override;
    /// Takes the standing or the fallen pose. The reactions' clips call it at their end.
    void deadOrAlive();
    /// The battle is lost: soon falls, whatever HP is left.
    void loseAction();

private:
    Routine actionExe(JsonObject step) override;
    void PlaySelect() override;
    bool IsPlayer() const;

    bool lose_flag = false;
};
