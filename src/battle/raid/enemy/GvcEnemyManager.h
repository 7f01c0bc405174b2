#pragma once

#include "engine/data/Json.h"
#include "engine/scene/Component.h"

class GvcBossHpGage;
class GvcEnemy;
class GvcEnemyBoss;
class GvcMain;

/// The enemy side: it sets up each stage's enemies, keeps the player's mark on a living one, and
/// plays what they do and what is done to them.
class GvcEnemyManager : public Component {
public:
    static constexpr char kBundle[] = "gvc_boss";

    /// Sets `IsLoadedEnemies` when it is done, also if something was missing.
    void InitEnemies(const JsonObject& commonData, const JsonObject& context);
    /// Hides the enemies until they make their entry.
    void UntilEnemiesAppear() const;
    void EnemiesAppear();
    /// How long the entry takes, with the boss's line if it has one.
    Seconds EntryTime() const;
    /// At a stage's end: the boss has no points left, and the others are gone.
    void Rout() const;
    /// The boss flees or falls, as its stage says.
    void DismissBoss() const;

    void ActionByDelta(const JsonObject& action);
    /// The enemies react to an action, and may answer it with the one that the link holds.
    void AffectToEnemy(const JsonObject& action, bool doStrikeBack);
    /// Points, anger and death, from the link's context. It also begins a stage change that is due.
    void RefreshEnemiesStatus();

    void TargetSelectButtonClicked(const GvcEnemy& enemy) const;
    /// 0 when nobody is marked.
    int GetEnemyRankOnTarget() const;
    /// The actions that the enemies have begun and whose blows have not yet landed on the guild.
    const std::vector<JsonObject>& Landing() const { return landing; }

    Ref<GvcMain> MainClass;
    Ref<GvcBossHpGage> BossHpGage;
    Ref<GvcEnemyBoss> boss;
    /// The boss's slot, then the others. Slot i holds the member i + 1.
    std::vector<Ref<GvcEnemy>> Enemies;
    bool IsLoadedEnemies = false;

private:
    Routine LoadStage(JsonObject commonData, JsonObject guild);
    Routine MakeEntry();
    Routine Land(JsonObject action, Seconds delay);
    void Follow(GvcEnemy& enemy, const JsonObject& member) const;
    void Mark(const GvcEnemy* target) const;
    void selectTargetAtRandome() const;
    void SetTargetsUsable(bool isUsable) const;

    std::string DeadEffectType;
    RoutineHandle loading;
    std::vector<JsonObject> landing;
};
