#pragma once

#include "battle/guild/field/ActionSpliter.h"

/// A plainer action player for a vanguard, which needs no downloaded effects: its beams and meteors
/// are three flashes of a built-in picture. It has no seals, status effects, misses or doubles.
class ActionSpliterBase : public ActionSpliter {
protected:
    ActionSpliterBase() { readsMisses = false; }

private:
    void MyState() override;
    Routine analyzeAttackDelta(int jobId, int effectCode) override;
    void analyzeSkillDelta() override { ActionPlayer::analyzeSkillDelta(); }
    void PlaySiegeAttack(int jobId, int effectCode) override;
};

/// The plain player as a scene puts it on a fighter.
class ActionSpliterSample final : public ActionSpliterBase {};
