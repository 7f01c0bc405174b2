#pragma once

#include "campaign/model/Records.h"

namespace SingleCampaign::Structure {

/// The living enemies of the wave, in the server's order.
class ActiveEnemiesInfo {
public:
    using Enemy = std::shared_ptr<EnemyInfo>;

    explicit ActiveEnemiesInfo(std::span<const EnemyInfo> enemies) { SetActiveEnemies(enemies); }

    /// Takes them all, whatever their HP.
    void SetActiveEnemies(std::span<const EnemyInfo> enemies);
    /// Refills the known enemies, adds the others and drops the defeated. An empty table is set.
    void UpdateEnemiesInfo(std::span<const EnemyInfo> enemies);
    void ClearEnemy() { active_enemies.clear(); }

    /// Null when there is none.
    Enemy GetEnemyInfoById(int enemyId) const;
    std::vector<Enemy> GetEnemiesArray() const { return active_enemies; }
    /// The ids of the enemies that act on this tick of the battle clock.
    std::vector<int> WorkEmemies(double tick) const;

    std::vector<Enemy> active_enemies;
};

} // namespace SingleCampaign::Structure
