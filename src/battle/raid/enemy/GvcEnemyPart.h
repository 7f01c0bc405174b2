#pragma once

#include "battle/raid/enemy/GvcEnemy.h"
#include "engine/render/Drawable.h"

/// A part of the boss, or one of its minions. It has a small bar, and vanishes when it is dead.
class GvcEnemyPart : public GvcEnemy {
public:
    GvcEnemyPart() : GvcEnemy("GvcPart") {}

    void SetHp(std::int64_t current, std::int64_t max) override;
    void Dead() override;
    void Attack() override { Perform("Attack", "attack"); }
    Seconds Skill(const JsonObject& action) override;

    Ref<Object> EnemyHpBar;
    /// The bar's frame, in the colour of its attribute.
    Ref<Drawable> EnemyHpGage;

private:
    void SetAttribute(int attribute) override;
    void ShowAnger() override { Perform("Anger", "anger"); }
    Routine Down() override;
};
