#pragma once

#include "battle/solo/field/SoloActionSpliter.h"
#include "engine/ui/Label.h"

/// How the boss differs from the enemies beside it.
struct MonsterKind {
    const char* templatePath;
    /// Its entry in the table of cuts.
    const char* picture;
    const char* attack;
    const char* damaged;
    const char* killed;
    /// For a death that no blow was seen to cause.
    const char* vanished;
    double barLength;
    /// How far over the bar its turn counter stands.
    double counterLift;
};

inline constexpr MonsterKind kBoss{"Sprites/boss/Boss", "boss",       "bossAttack", "boss_damaged",
                                   "boss_death",        "boss_death", 3.3,          0.05};
inline constexpr MonsterKind kEnemy{"Sprites/enemy/Enemy",
                                    "enemy",
                                    "enemy_attack",
                                    "enemy_damaged",
                                    "enemy_death",
                                    "enemy_disappear",
                                    1,
                                    0.03};

/// The boss or one of the enemies beside it. None of them comes back from death.
class SoloMonster : public SoloActionSpliter {
public:
    explicit SoloMonster(const MonsterKind& kind) : kind(kind) {}

    bool TakesStep(const JsonObject& step) const override;
    void MyState() override;
    /// Dies if its HP was 0 when it was last shown.
    void rhsDeadOrAlive();
    /// Dies without a blow, unless it is dead already.
    void Vanish();

    /// Holds the label with the turns until it acts.
    Ref<Object> turnCountObject;

private:
    Routine actionExe(JsonObject step) override;
    void PlaySelect() override;
    void Die(const char* state);

    const MonsterKind& kind;
    bool isOutOfHp = false;
};
