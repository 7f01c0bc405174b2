#pragma once

#include "engine/data/Json.h"

#include <optional>

namespace SingleCampaign::Structure {

/// Which enemy each member has locked on.
class TargetInfo {
public:
    void Set(int memberId, int enemyId);
    std::optional<int> GetMyTarget() const;
    /// How many members aim at the enemy.
    int GetCount(int enemyId) const;
    void Remove(int memberId);
    void RemoveByTargetId(int enemyId);

    /// Sets the pairs that are two numbers. Members who are not named keep their targets.
    void Update(const JsonObject& json);
    /// The JSON text that Update reads: {"12":34,"15":34}.
    std::string ToString() const;

private:
    struct Target {
        int memberId;
        int enemyId;
    };

    std::vector<Target> targetDic;
};

/// The targets as the room shares them.
struct TargetEnemyInfo : TargetInfo {
    static constexpr char STORAGE_KEY_NAME[] = "enemy_target";
};

/// The member whom the player has chosen for friendly skills.
struct TargetFriendInfo {
    int my_target_friend_id = 0;
};

} // namespace SingleCampaign::Structure
