#pragma once

#include "battle/raid/enemy/GvcEnemy.h"

class GvcBossHpGage;

/// The stage's boss. Its points go to the screen's gauge, and it stays to be seen when it is dead.
class GvcEnemyBoss : public GvcEnemy {
public:
    GvcEnemyBoss() : GvcEnemy("GvcBoss") {}

    void SetHp(std::int64_t current, std::int64_t max) override;
    void Dead() override;
    void AngerCools() override;
    void Attack() override { Perform("Attack_001", "attack"); }
    Seconds Skill(const JsonObject& action) override;

    void Art() { Perform("Art", "art"); }
    void Escape() { Perform("Escape", "escape"); }
    void MortalDown() { Perform("Down_001", "mortal_down"); }
    /// A speed of 0 holds it unseen, at the start of its entry.
    void Appear(double speed) { Perform("Appear", speed > 0 ? "appear" : "", speed); }

    Ref<GvcBossHpGage> BossHpGage;
    /// Told when its anger begins to show, and when that ends.
    std::function<void(bool)> setAngerMode;

private:
    void SetAttribute(int attribute) override;
    void ShowAnger() override { setAngerMode(true); }
    Routine Down() override;
};
