#pragma once

#include "engine/animation/Animator.h"
#include "engine/data/Json.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

/// A slot of the enemy side, and the enemy that a stage puts into it.
class GvcEnemy : public Component {
public:
    /// Puts a model into the empty slot, by an entry of the stage's layout.
    void Place(const Template& build, const JsonObject& layout);
    virtual void Initialize(const JsonObject& member);
    /// Empties and hides the slot.
    void Clear();
    bool HasModel() const { return bool(EnemyAnimator); }
    /// Whether it can act and be acted on.
    bool IsOnField() const { return IsAlive && GetObject().IsActive(); }
    bool IsPlayAction() const;

    void Refresh(const JsonObject& member);
    virtual void SetHp(std::int64_t current, std::int64_t max);
    virtual void Dead();
    /// It counts as angry at once, and shows it after `delay`.
    void Anger(Seconds delay);
    virtual void AngerCools();

    virtual void Attack() = 0;
    void Recovery() { Perform("Recovery", "recovery"); }
    /// Plays its own skill, and gives the time until that lands.
    virtual Seconds Skill(const JsonObject& action) = 0;
    /// Plays what an action does to it.
    void Reaction(const JsonObject& action);

    Ref<Object> EnemyStatus;
    Ref<Label> textName;
    Ref<Label> textHp;
    Ref<Object> TargetObject;
    Ref<Button> TargetSelectButton;
    Ref<Animator> DamageAnimator;
    /// Its sounds, by what it does.
    JsonObject seSetting;

    int Rank = 0;
    std::string Name;
    std::int64_t CurrentHp = 0;
    std::int64_t MaxHp = 0;
    bool IsAlive = false;
    bool IsAnger = false;

protected:
    /// `statePrefix` begins the names of its model's states.
    explicit GvcEnemy(const char* statePrefix) : statePrefix(statePrefix) {}

    virtual void SetAttribute(int attribute) = 0;
    virtual void ShowAnger() = 0;
    /// Falls, and ends dead.
    virtual Routine Down() = 0;

    /// Whether a skill also strengthens, weakens or heals somebody.
    static bool HasSideEffect(const JsonObject& action);
    /// A state and its sounds; nothing without a model.
    void Perform(std::string_view state, std::string_view sound = {}, double speed = 1,
                 double progress = 0);
    void HideTarget() const;

private:
    void OnStandby();
    void playSe(std::string_view key);
    void ShowDamage(std::int64_t damage) const;

    const char* statePrefix;
    Ref<Animator> EnemyAnimator;
    double SpeedForStandby = 1;
    Seconds actionEnd{};
    TimerHandle angering;
};
