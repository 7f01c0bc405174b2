#pragma once

#include "battle/guild/field/ActionSpliter.h"

/// The action player of a member of the rear guard. It has no figure of its own: for each action it
/// dresses its side's shared one in the member's job.
class BackActionSpliter : public ActionSpliter {
public:
    void deadOrAlive() override {}

private:
    void OnStart() override {}
    void MyState() override {}
    const PlaybackStyle& Style() const override { return kRearLine; }
    Object& Figure() const override;
    void Dispatch(const std::string& type, int jobId, int effectCode) override;
    Routine analyzeAttackDelta(int jobId, int effectCode) override;
    void analyzeSkillDelta() override { ActionPlayer::analyzeSkillDelta(); }
    void analyzeArtEffectDelta() override;
    void PlaySiegeAttack(int jobId, int effectCode) override;
};
