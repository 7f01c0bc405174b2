#pragma once

#include "battle/common/field/BattleActionPlayer.h"

class Main;

/// The action player of a guild battle's vanguard. It adds siege attacks, seals, status effects and
/// the double attack. One on an object named "back_obj" is the figure that the rear guard borrows.
class ActionSpliter : public BattleActionPlayer<Main> {
public:
    static constexpr char kRearFigure[] = "back_obj";

    void EndFirstAction() override;
    void deadOrAlive() override;
    void endSiegeAttack();
    /// The beam's flashes at the figure. The clips pass the job, which changes nothing.
    void AppearBeamEffect(int souldierID);
    /// The same half a second later, from the figure's place in its slot.
    void AppearSiegeBeamEffect(int souldierID);
    /// A meteor's flashes on the castle: "Sprites/ex_attack/" + `effectname`, or the plain one.
    void AppearSiegeAttackMeteor(const std::string& effectname);
    /// The double attack on its own, without an action behind it.
    Routine ShowDoubleAttack();

    Ref<Object> StatusSeal;
    Ref<Object> StatusAbnormal;

protected:
    static constexpr Seconds kAttackMessage = 3s;
    static constexpr Seconds kSiegeFlashLead = 0.5s;

    BattleScreen& Screen() const override;
    std::vector<Ref<Object>> Fighters() const override;
    const SolParam* Member() const override;

    void OnCreate() override;
    void OnStart() override;
    bool TakesAction(const JsonObject& action) const override;
    void Dispatch(const std::string& type, int jobId, int effectCode) override;
    Routine analyzeAttackDelta(int jobId, int effectCode) override;
    void analyzeSkillDelta() override;
    virtual void PlaySiegeAttack(int jobId, int effectCode);
    void MyState() override;

    /// Whether this is a borrowed figure or a double, which stands for nobody.
    bool IsStandIn() const { return isDouble || myUID() == kRearFigure; }
    bool IsPlayer() const { return myUID() == std::to_string(PlayerId()); }
    /// Steps up or down to the target's height, so that a beam meets it.
    void LineUpWith(const Object& target) const;
    void PlaySiegeClip(int effectCode) const;
    /// A beam comes from the figure and a meteor falls on `meteorTarget`; others have no root.
    Ref<Object> EffectRoot(int effectCode, Ref<Object> meteorTarget) const;
    Flash BeamFlash() const;
    static Flash MeteorFlash(Ref<Object> target, Vec2 position, std::string effectname = {});

private:
    Routine Strike(int jobId, int effectCode);
    Routine PlayTwice(int jobId, int effectCode, Seconds windUp);
    RoutineHandle Puff(const char* atlas, const char* frames, float y, float scale);

    bool isAttackTwice = false;
    bool isPlayTwice = false;
    bool isDouble = false;
};
