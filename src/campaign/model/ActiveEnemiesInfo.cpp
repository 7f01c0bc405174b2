/*
 * Keeps the wave's enemies in step with the server's records and picks those that are due to act.
 * Setting the table makes new shared objects, while an update refills the known ones in place, so
 * a pointer handed out earlier follows an enemy until it is dropped or the table is set again.
 * Empty records are skipped both ways.
 */
#include "campaign/model/ActiveEnemiesInfo.h"

#include "campaign/room/EventTimer.h"
#include "campaign/status/AbnormalStatusManager.h"

#include <algorithm>

namespace SingleCampaign::Structure {

void ActiveEnemiesInfo::SetActiveEnemies(std::span<const EnemyInfo> enemies)
{
    active_enemies.clear();
    for (const EnemyInfo& record : enemies) {
        if (!record.IsEmpty()) {
            active_enemies.push_back(std::make_shared<EnemyInfo>(record));
        }
    }
}

void ActiveEnemiesInfo::UpdateEnemiesInfo(std::span<const EnemyInfo> enemies)
{
    if (active_enemies.empty()) {
        SetActiveEnemies(enemies);
        return;
    }
    for (const EnemyInfo& record : enemies) {
        if (record.IsEmpty()) {
            continue;
        }
        Enemy enemy = GetEnemyInfoById(record.usolo_battle_enemy_data_id);
        if (enemy) {
            enemy->Update(record.OriginalJsonObject);
        } else {
            enemy = active_enemies.emplace_back(std::make_shared<EnemyInfo>(record));
        }
        // Tested after the refill, so a newcomer without HP is dropped too; the local pointer
        // keeps the enemy alive while its entry goes.
        if (enemy->hp <= 0) {
            std::erase(active_enemies, enemy);
        }
    }
}

ActiveEnemiesInfo::Enemy ActiveEnemiesInfo::GetEnemyInfoById(int enemyId) const
{
    const auto found =
        std::ranges::find(active_enemies, enemyId, &EnemyInfo::usolo_battle_enemy_data_id);
    return found == active_enemies.end() ? nullptr : *found;
}

std::vector<int> ActiveEnemiesInfo::WorkEmemies(double tick) const
{
    const auto statuses = AbnormalStatusManager::Instance();
    std::vector<int> due;
    for (const Enemy& enemy : active_enemies) {
        // Without a status manager the enemy's plain interval counts.
        const double interval =
            statuses ? statuses->GetProsessedEnemyActionInterval(*enemy) : enemy->action_interval;
        if (EventTimer::IsDue(tick, interval)) {
            due.push_back(enemy->usolo_battle_enemy_data_id);
        }
    }
    return due;
}

} // namespace SingleCampaign::Structure
