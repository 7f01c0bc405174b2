/*
 * Runs a stage's enemies from loading to defeat. InitEnemies empties the slots and starts
 * LoadStage, which fills them from the tables and the guild's record; UntilEnemiesAppear and
 * EnemiesAppear then stage the entry. An enemy's action goes through ActionByDelta, waits in
 * landing, and strikes in Land, while AffectToEnemy plays what an action does to the enemies.
 * RefreshEnemiesStatus then brings the slots in line with the link's context. ActionByDelta,
 * AffectToEnemy and RefreshEnemiesStatus return at once while IsTransitionMode is set.
 */
#include "battle/raid/enemy/GvcEnemyManager.h"

#include "battle/common/Command.h"
#include "battle/raid/enemy/GvcBossHpGage.h"
#include "battle/raid/enemy/GvcEnemyBoss.h"
#include "battle/raid/field/GvcActionSpliter.h"
#include "battle/raid/field/GvcFormation.h"
#include "battle/raid/link/GvcJsonHolder.h"
#include "battle/raid/link/RaidTables.h"
#include "battle/raid/screen/GvcMain.h"
#include "battle/raid/screen/GvcUIBtnObjects.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Text.h"
#include "foundation/content/AssetLoader.h"
#include "foundation/sound/Cue.h"

#include <algorithm>

namespace {

constexpr char DEAD_EFFECT_TYPE_ESCAPE[] = "1";
constexpr char DEAD_EFFECT_TYPE_DISAPPEAR[] = "2";

constexpr Seconds kAppearTime = 1s;
constexpr Seconds kLineTime = 4s;
constexpr Seconds kActionTime = 2s;
constexpr Seconds kMessageDelay = 0.5s;
constexpr Seconds kStrikeBackDelay = 2s;
constexpr Seconds kAngerDelay = 2.5s;
constexpr Seconds kStageEndDelay = 3s;

JsonObject GuildOf(const JsonObject& context)
{
    return context.GetObject("rhs").GetObject("guild");
}

/// Missing beyond the side's total.
JsonObject MemberOfSlot(const JsonObject& guild, int slot)
{
    // Slots count from 0 and the record's keys from 1. With a total of 3, slots 0 to 2 read "1" to
    // "3", and slot 3 gives an empty object.
    return slot < guild.GetObject("member_num").GetInt("total")
               ? guild.GetObject("member").GetObject(std::to_string(slot + 1))
               : JsonObject();
}

} // namespace

void GvcEnemyManager::InitEnemies(const JsonObject& commonData, const JsonObject& context)
{
    IsLoadedEnemies = false;
    for (const Ref<GvcEnemy>& enemy : Enemies) {
        enemy->Clear();
    }
    // An earlier load may still be waiting for its bundle; if it went on, it would fill the slots
    // for the old stage.
    loading.Stop();
    loading = Start(LoadStage(commonData, GuildOf(context)));
}

// The arguments are taken by value because the routine goes on after its caller has returned.
Routine GvcEnemyManager::LoadStage(JsonObject commonData, JsonObject guild)
{
    const JsonObject soundNames = RaidTables::Read(RaidTables::ENEMY_SE_RELATIONSHIP_JSON);
    const JsonObject sounds = RaidTables::Read(RaidTables::ENEMY_SE_SETTING_JSON);
    const std::string layoutName = commonData.GetString("enemy_rect");
    const JsonArray layout =
        RaidTables::Read(RaidTables::ENEMY_PLACEMENT_JSON).GetArray(layoutName);
    if (!layout) {
        Log::Error("There is no enemy layout \"{}\"", layoutName);
    }

    const BundlePtr bundle = co_await Lumbra::AssetLoader::LoadBundle(kBundle);
    // Without a bundle the count is 0, but the rest still runs, so whoever waits for
    // IsLoadedEnemies is not left waiting. A layout of 3 entries for 5 slots fills 3.
    const int count = bundle ? std::min<int>(layout.Length(), std::ssize(Enemies)) : 0;
    for (int slot = 0; slot < count && MemberOfSlot(guild, slot); ++slot) {
        const JsonObject member = MemberOfSlot(guild, slot);
        const std::string modelName = member.GetObject("enemy_data").GetString("prefab_name");
        const Template model = bundle->FindTemplate(modelName);
        if (!model) {
            Log::Error("Failed to get prefab : {}", modelName);
            // A missing model leaves just its own slot empty, whereas a missing member ends the
            // loop.
            continue;
        }
        GvcEnemy& enemy = *Enemies[slot];
        enemy.Place(model, layout[slot].AsObject());
        // The sounds go in before Initialize, which may start the anger of an enemy and with it a
        // sound.
        enemy.seSetting = sounds.GetObject(soundNames.GetString(modelName));
        enemy.Initialize(member);
    }
    BossHpGage->SetBossIcon(commonData.GetString("enemy_icon_file"));
    BossHpGage->ResetArt();
    DeadEffectType = commonData.GetString("enemy_dead_effect_type");
    selectTargetAtRandome();
    IsLoadedEnemies = true;
}

void GvcEnemyManager::UntilEnemiesAppear() const
{
    boss->Appear(0);
    for (std::size_t slot = 1; slot < Enemies.size(); ++slot) {
        // An inactive enemy is not on the field, so no action reaches it before the entry.
        Enemies[slot]->SetActive(false);
    }
    SetTargetsUsable(false);
    // No slot matches a null target, so this takes the mark from all of them.
    Mark(nullptr);
    MainClass->uiObjects->rightStatus->SetActive(false);
    BossHpGage->HideInfo();
    BossHpGage->DisableArtButtons();
}

void GvcEnemyManager::EnemiesAppear()
{
    MainClass->uiObjects->rightStatus->SetActive(true);
    BossHpGage->ReleaseInfo();
    BossHpGage->EnableArtButtons();
    Start(MakeEntry());
}

Seconds GvcEnemyManager::EntryTime() const
{
    // These are the waits of MakeEntry, 1 s or 5 s with a line; the two have to change together.
    return MainClass->uiObjects->EnemySerif.empty() ? kAppearTime : kAppearTime + kLineTime;
}

Routine GvcEnemyManager::MakeEntry()
{
    boss->Appear(1);
    for (const Ref<GvcEnemy>& enemy : Enemies) {
        // Empty slots and dead enemies stay as they are.
        if (enemy->IsAlive) {
            enemy->SetActive(true);
        }
    }
    selectTargetAtRandome();
    co_await Wait(kAppearTime);
    if (const std::string line = MainClass->uiObjects->EnemySerif; !line.empty()) {
        MainClass->uiObjects->MessageOpen(line);
        co_await Wait(kLineTime);
    }
    SetTargetsUsable(true);
}

void GvcEnemyManager::Rout() const
{
    boss->SetHp(0, boss->MaxHp);
    for (std::size_t slot = 1; slot < Enemies.size(); ++slot) {
        Enemies[slot]->Clear();
    }
}

void GvcEnemyManager::DismissBoss() const
{
    if (DeadEffectType == DEAD_EFFECT_TYPE_ESCAPE) {
        boss->Escape();
    } else if (DeadEffectType == DEAD_EFFECT_TYPE_DISAPPEAR) {
        boss->MortalDown();
    }
}

void GvcEnemyManager::ActionByDelta(const JsonObject& action)
{
    // A uid that is no number becomes 0 and is turned away below. With 5 slots, ranks 1 to 5 pass
    // and use the indices 0 to 4.
    const int rank = ParseInt(action.GetString("uid")).value_or(0);
    if (MainClass->IsTransitionMode || action.GetString("guild_data_id") != "0" || rank < 1 ||
        rank > std::ssize(Enemies)) {
        return;
    }
    GvcEnemy& enemy = *Enemies[rank - 1];
    const std::string type = action.GetString("action_type");
    // In penalty mode nothing but an art gets through.
    if (!enemy.IsOnField() || (MainClass->IsPenaltyMode && type != Command::ACTION_TYPE_ART)) {
        return;
    }
    // Stands for every type but a skill, which gives its own time. A type that matches no case
    // plays nothing, but still lands.
    Seconds delay = kActionTime;
    if (type == Command::ACTION_TYPE_ATTACK) {
        enemy.Attack();
    } else if (type == Command::ACTION_TYPE_SKILL) {
        delay = enemy.Skill(action);
    } else if (type == Command::ACTION_TYPE_ART) {
        boss->Art();
    } else if (type == Command::ACTION_TYPE_RECOVERY) {
        enemy.Recovery();
    }
    // Entered before the wait begins, so that a fighter can see that a blow is still on its way.
    landing.push_back(action);
    Start(Land(action, delay));
}

Routine GvcEnemyManager::Land(JsonObject action, Seconds delay)
{
    co_await Wait(delay);
    // Other actions may have come or gone during the wait, so the entry is found by its content.
    // It goes before the fighters react, or they would count this blow as still to come.
    if (const auto landed = std::ranges::find(landing, action); landed != landing.end()) {
        landing.erase(landed);
    }
    for (const Ref<Object>& fighter : MainClass->formation->LhsUserList) {
        fighter->Get<GvcActionSpliter>()->ReactToEnemy(action);
    }
    // The enemies' own action must not call forth another strike back.
    AffectToEnemy(action, false);
    co_await Wait(kMessageDelay);
    MainClass->uiObjects->MessageOpen(action.GetString("message"));
}

void GvcEnemyManager::AffectToEnemy(const JsonObject& action, bool doStrikeBack)
{
    if (MainClass->IsTransitionMode) {
        return;
    }
    // The reactions come before the refresh: Follow may call Dead on an enemy without points,
    // which would then be off the field and miss its reaction.
    for (const Ref<GvcEnemy>& enemy : Enemies) {
        if (enemy->IsOnField()) {
            enemy->Reaction(action);
        }
    }
    RefreshEnemiesStatus();
    const GvcJsonHolder& link = *MainClass->AllData;
    if (doStrikeBack && link.deltaOfEnemy && !link.deltaOfStage) {
        // The link is read again when the 2 s are over, so the action played is the one it holds
        // then. None is planned when a stage change is due.
        After(kStrikeBackDelay, [this] { ActionByDelta(MainClass->AllData->deltaOfEnemy); });
    }
}

void GvcEnemyManager::RefreshEnemiesStatus()
{
    if (MainClass->IsTransitionMode) {
        return;
    }
    const JsonObject guild = GuildOf(MainClass->AllData->context);
    for (int slot = 0; slot < std::ssize(Enemies); ++slot) {
        if (const JsonObject member = MemberOfSlot(guild, slot);
            member && Enemies[slot]->HasModel()) {
            Follow(*Enemies[slot], member);
        }
    }
    // A stage change goes before the choice of a new target, as these enemies are about to leave.
    if (MainClass->AllData->deltaOfStage) {
        MainClass->TransitionNextStage(kStageEndDelay);
    } else if (GetEnemyRankOnTarget() == 0 && MainClass->IsEnemyAppeared) {
        // Reached when the marked enemy fell or died and lost its mark. Before the entry
        // IsEnemyAppeared keeps the marks off.
        selectTargetAtRandome();
    }
}

void GvcEnemyManager::Follow(GvcEnemy& enemy, const JsonObject& member) const
{
    enemy.Refresh(member);
    const bool isAngry = member.GetBoolean("is_angry");
    if (enemy.CurrentHp <= 0) {
        // A death waits while a state still plays, so that a fall is seen to its end; the fall
        // calls Dead itself, or a later refresh does.
        if (!enemy.IsPlayAction()) {
            enemy.Dead();
        }
    } else if (isAngry && !enemy.IsAnger && enemy.IsAlive) {
        enemy.Anger(kAngerDelay);
        // Behind the loading cover the anger starts without its message.
        if (!MainClass->loading.OverallCover->IsActive()) {
            MainClass->uiObjects->MessageOpen(enemy.Name + "が本気になった！");
        }
    } else if (!isAngry && enemy.IsAnger) {
        enemy.AngerCools();
    }
}

void GvcEnemyManager::TargetSelectButtonClicked(const GvcEnemy& enemy) const
{
    Mark(&enemy);
    Lumbra::Cue::PlaySE("SE_GVC_TARGET");
}

int GvcEnemyManager::GetEnemyRankOnTarget() const
{
    // The mark has no field of its own: the active TargetObject is the record of it.
    const auto target = std::ranges::find_if(
        Enemies, [](const Ref<GvcEnemy>& enemy) { return enemy->TargetObject->IsActive(); });
    return target == Enemies.end() ? 0 : (*target)->Rank;
}

void GvcEnemyManager::Mark(const GvcEnemy* target) const
{
    for (const Ref<GvcEnemy>& enemy : Enemies) {
        enemy->TargetObject->SetActive(enemy.Get() == target);
    }
}

void GvcEnemyManager::selectTargetAtRandome() const
{
    std::vector<const GvcEnemy*> living;
    for (const Ref<GvcEnemy>& enemy : Enemies) {
        // One that is still falling is not yet dead, but no target either.
        if (enemy->IsAlive && enemy->CurrentHp > 0) {
            living.push_back(enemy.Get());
        }
    }
    // With nobody living the marks are cleared, and no number is drawn from an empty range.
    Mark(living.empty() ? nullptr : living[Random::Int(0, static_cast<int>(living.size()))]);
}

void GvcEnemyManager::SetTargetsUsable(bool isUsable) const
{
    for (const Ref<GvcEnemy>& enemy : Enemies) {
        enemy->TargetSelectButton->SetInteractable(isUsable);
    }
}
