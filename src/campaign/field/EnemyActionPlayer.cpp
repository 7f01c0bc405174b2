/*
 * Turns the state of one enemy into what the field shows: HP bar, icons, attacks, reactions,
 * defeat and drops. EnemyParam is what the actor displays from, while the room's model, looked up
 * by BattleDataId, decides whether the enemy still stands. A blow goes through PlayDamage, which
 * hands over to PlayDeadEnd once that model has no HP left. The EffectQueue passes in completions
 * that move it on, and after a knock-back or a defeat one is called only if IsFinal is set.
 */
#include "campaign/field/EnemyActionPlayer.h"

#include "campaign/field/DropFlight.h"
#include "campaign/field/EffectQueue.h"
#include "campaign/field/FieldModels.h"
#include "campaign/field/SoundManager.h"
#include "campaign/field/ViewManager.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/screen/MainUI.h"
#include "campaign/status/AbnormalStatusManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

#include <limits>

namespace SingleCampaign {

using Structure::EnemyInfo;
using namespace StatusCode;

namespace {

/// In the order in which they are shown.
constexpr std::array kAilments{kConfusion, kPoison, kBlindness, kParalysis, kSpeedDown};
constexpr std::array kBoons{kHealing, kSpeedUp};

constexpr Seconds kWindUpTime = 0.3s;
constexpr Seconds kKnockBackTime = 0.733s;
constexpr Seconds kMinionDefeatTime = 1.966s;
constexpr int kAttributeCount = 3;

struct NumberLook {
    const char* color;
    const char* state;
};

/// Each attribute is strong against the one before it, and the first against the last.
NumberLook LookOfDamage(int attack, int defence)
{
    constexpr std::array<NumberLook, kAttributeCount> kByLead{{
        {"#FFFFFF", "DamageValueEffect_Default"},
        {"#e71818", "DamageValueEffect_Weak"},
        {"#1372ff", "DamageValueEffect_Resistance"},
    }};
    const auto isKnown = [](int attribute) {
        return attribute >= 1 && attribute <= kAttributeCount;
    };
    // Adding the count keeps the index from going negative, as -2 % 3 is -2 in C++. Attack 1 on
    // defence 3 gives (1 - 3 + 3) % 3 = 1, the "Weak" look, and attack 1 on defence 2 gives 2,
    // "Resistance". An attribute outside 1 to 3 gets the default look.
    return isKnown(attack) && isKnown(defence)
               ? kByLead[(attack - defence + kAttributeCount) % kAttributeCount]
               : kByLead[0];
}

std::string_view StatPrefix(std::string_view kind)
{
    if (kind == "atk") {
        return "Atk";
    }
    return kind == "def" ? "Def" : "";
}

} // namespace

EnemyActionPlayer::EnemyActionPlayer(EnemyFigure& shown, EffectQueue& effects)
    : figure(shown), queue(effects)
{
    Attach(shown);
    shown.lockButton->clicked.Wire(this, &EnemyActionPlayer::LockOn);
}

void EnemyActionPlayer::Initialize(Model enemy, bool isFirstAppearance)
{
    // Set first, because the listener, the target count and the lookups in the room's model all go
    // by this id.
    BattleDataId = enemy->usolo_battle_enemy_data_id;
    figure->name->SetText(enemy->name);
    figure->ShowAttribute(enemy->attribute);
    ListenToRoom();
    updateTargetEnemyCount();
    Prepare(enemy);

    TakeFirstStatuses(enemy->statuses);
    ShowPending(kAilments);
    ShowPending(kBoons);
    StatusChange();

    // The rare entrance belongs to minions and plays at every setup, while isFirstAppearance holds
    // back only the boss's.
    if (!figure->isBoss && enemy->is_rare) {
        figure->animator->Play("AppearRareAnim");
    } else if (figure->isBoss && enemy->is_big_boss && isFirstAppearance) {
        figure->animator->Play("AppearBossAnim");
        figure->effects->Play("AppearBossAnimEffect");
    }
}

void EnemyActionPlayer::Prepare(Model enemy)
{
    EnemyParam = std::move(enemy);
    if (!isDead) {
        // A copy, so that records merged into EnemyParam later cannot change the drops. Once the
        // enemy is dead it is not refilled, or a model arriving after the defeat would let the
        // drops appear a second time.
        spoils = std::make_shared<EnemyInfo>(*EnemyParam);
    }
    HPUpdate();
}

void EnemyActionPlayer::TakeRecord(const EnemyInfo& record, bool isCardAttack)
{
    // A deadly record is left for PlayDamage to merge when the blow lands. Only a joint attack's
    // card before the last goes on with 0 HP, since more cards follow and the enemy has to stay up
    // for them.
    if (record.hp <= 0 && (!isCardAttack || record.IsLastCardAttack)) {
        return;
    }
    if (isCardAttack) {
        // A card's record is only a step on the way, which the room's model must not see.
        EnemyParam = std::make_shared<EnemyInfo>(*EnemyParam);
        EnemyParam->hp = record.hp;
    }
    isInvincible = isCardAttack && !record.IsLastCardAttack;
    EnemyParam->Merge(record);
}

void EnemyActionPlayer::ListenToRoom()
{
    AbnormalStatusManager::Instance()->AddEnemyEventListener(BattleDataId, this);
    behaviour->OnChangedEnemyTargetCounts.Add(this, [this] { updateTargetEnemyCount(); });
}

void EnemyActionPlayer::updateTargetEnemyCount() const
{
    if (const auto targets = FieldModels::Targets()) {
        figure->ShowTargetCount(targets->GetCount(BattleDataId));
    }
}

void EnemyActionPlayer::LockOn()
{
    // The room counts every enemy of a won wave as fallen, also while the blow that fells it plays.
    if (EnemyParam->hp <= 0 || UsoloDataStore::IsWaveOver() || behaviour->IsOver()) {
        return;
    }
    Manager->AllEnemyLockOff();
    figure->ShowCursor();
    behaviour->SendSynchronizeEnemyTargetData(BattleDataId);
    Sound::PlaySE("SE_CS_TargetCursorForEnemy");
}

void EnemyActionPlayer::HPUpdate()
{
    // A max_hp of 0 leaves the last known maximum in place, and a negative one is raised to 1.
    if (EnemyParam->max_hp != 0) {
        maxHP = std::max(EnemyParam->max_hp, 1);
    }
    // The bar is compared with the HP it showed last. Going from 80 to 50 plays a drop, going from
    // 50 to 80 sets the bar at once, and a second call with the same HP does nothing, so callers
    // may update freely.
    const double shown = std::exchange(hp, EnemyParam->hp);
    if (hp < shown) {
        figure->DropHpTo(Ratio(hp, maxHP));
    } else if (hp > shown) {
        figure->SetHpAtOnce(Ratio(hp, maxHP));
    }
}

void EnemyActionPlayer::StatusChange()
{
    // This is the most negative double; min() would be the smallest positive one.
    RefreshStatIcons(std::numeric_limits<double>::lowest());
}

// Points into the room's model and not into EnemyParam, so the IsPlayed marks that ScanStatuses
// sets are kept there. Null if the room has no such enemy.
FieldActor::Statuses* EnemyActionPlayer::CurrentStatuses() const
{
    const auto enemy = FieldModels::Enemy(BattleDataId);
    return enemy ? &enemy->statuses : nullptr;
}

bool EnemyActionPlayer::IsStanding() const
{
    // EnemyParam is no substitute here: during a joint attack it is a separate copy, which may be
    // at 0 HP while the room's enemy still lives.
    const auto enemy = FieldModels::Enemy(BattleDataId);
    return enemy && enemy->hp > 0;
}

void EnemyActionPlayer::AttackSetUp(const Structure::SkillAttackFactInfo& fact)
{
    // Loading only stores the effects. They begin with EffectSelect 0.3 s later, when the lunge
    // has had time to reach its target.
    queue->Load(fact);
    ViewManager::StatusEffectPlayStateReset();
    Lunge();
    HPUpdate();
    // A wind-up still running from an earlier attack would call EffectSelect on the newly loaded
    // effects, too early and in addition to the new timer, so their first effect would be
    // presented twice.
    windUp.Cancel();
    windUp = After(kWindUpTime, [this] {
        queue->EffectSelect();
        Sound::PlaySE("SE_CS_EnemyAttackEffect_Default");
    });
}

void EnemyActionPlayer::MissAttack()
{
    Lunge();
    Sound::PlaySE("SE_CS_DamageValueEffect_Miss");
    // A miss loads no effects into the queue, so the check for the next wave is started from here.
    After(kWindUpTime, [this] { Manager->CheckNextWave(); });
}

void EnemyActionPlayer::Lunge() const
{
    // A lunge would replace the defeat animation of an enemy that is already falling.
    if (!isDead) {
        figure->animator->Play("SC_enemy_attack");
    }
}

void EnemyActionPlayer::PlayDamage(Completion completion, const EnemyInfo& record, int attribute)
{
    // This brings in the HP that TakeRecord held back, so it must come before HPUpdate, which lets
    // the bar fall with the blow.
    EnemyParam->Merge(record);
    const NumberLook number = LookOfDamage(attribute, EnemyParam->attribute);
    figure->damage->ShowColored(number.color, number.state);
    HPUpdate();

    if (!FieldModels::Enemies()) {
        CompleteNow(completion);
    } else if (!IsStanding()) {
        PlayDeadEnd(std::move(completion));
    } else {
        figure->animator->Play(figure->isBoss ? "BossKnockback" : "DefeatMinionAnim_damage", 0);
        // With several targets hit at once, only the last one moves the queue on; the completions
        // of the others are dropped.
        if (IsFinal) {
            After(kKnockBackTime, std::move(completion));
        }
    }
}

void EnemyActionPlayer::PlayDeadEnd(Completion completion)
{
    if (isInvincible) {
        CompleteNow(completion);
        return;
    }
    ClearMarks();
    if (const auto targets = FieldModels::Targets()) {
        // The target is removed before the synchronization below, so that the room is not sent a
        // lock on a fallen enemy.
        targets->RemoveByTargetId(BattleDataId);
    }
    behaviour->SendSynchronizeEnemyTargetData();
    HPUpdate();

    // Several blows may arrive after the enemy has lost its HP. The first one starts the fall and
    // sets the flag; later ones leave the animation alone but still wait and complete.
    if (!std::exchange(isDead, true)) {
        Fall();
    }
    After(figure->isBoss ? figure->animator->StateLength() : kMinionDefeatTime,
          [this, completion = IsFinal ? std::move(completion) : Completion()] {
              DisposeInformationUI();
              if (completion) {
                  completion();
              }
          });
    // A boss gives up its drops only on the final blow. Until then they stay in spoils, so a later
    // call can still show them.
    if (IsFinal || !figure->isBoss) {
        ShowDrops();
    }
}

void EnemyActionPlayer::ClearMarks()
{
    figure->cursor->SetActive(false);
    figure->statIcons->HideAll();
    for (const auto& [statusEffect, mark] : figure->statusMarks) {
        RemoveStatus(statusEffect);
    }
}

void EnemyActionPlayer::Fall() const
{
    if (figure->isBoss) {
        figure->animator->Play("DefeatBossAnim");
        figure->effects->Play("DefeatBossAnimEffect");
        Sound::PlayPriorSE("SE_SC_DefeatBossAnim_transform");
    } else {
        figure->animator->Play("DefeatMinionAnim");
        Sound::PlaySE("SE_CS_DefeatMinionAnim");
    }
}

void EnemyActionPlayer::PlayBuff(Completion completion, std::string_view kind)
{
    StatusChange();
    // "atk" plays "AtkBuff" and "def" plays "DefBuff". Any other kind is the general reaction: it
    // plays plain "Buff" and shows the boons that are still pending.
    if (StatPrefix(kind).empty()) {
        ShowPending(kBoons);
    }
    React(fmt::format("{}Buff", StatPrefix(kind)), std::move(completion));
}

void EnemyActionPlayer::PlayDebuff(Completion completion, std::string_view kind)
{
    StatusChange();
    // An enemy that has fallen in the room's model shows no debuff, but it completes at once so
    // that the queue does not wait for it.
    if (!IsStanding()) {
        CompleteNow(completion);
        return;
    }
    if (StatPrefix(kind).empty()) {
        ShowPending(kAilments);
    }
    React(fmt::format("{}Debuff", StatPrefix(kind)), std::move(completion));
}

void EnemyActionPlayer::PlayRecover(Completion completion)
{
    figure->recovery->ShowUnlessZero();
    React("Recover", std::move(completion));
}

void EnemyActionPlayer::PlayAbnormalRecover(Completion completion)
{
    React("AbnormalRecover", std::move(completion));
}

void EnemyActionPlayer::React(std::string_view state, Completion completion)
{
    figure->effects->Play(state);
    HPUpdate();
    CompleteAfterPose(std::move(completion));
}

void EnemyActionPlayer::PlaySkillEffect(std::string_view code) const
{
    figure->effects->Play(fmt::format("SkillEffect_{}", code), 0);
}

void EnemyActionPlayer::PlayAttackEffect(std::string_view code) const
{
    figure->effects->Play(fmt::format("AttackEffect00{}", code), 0);
}

void EnemyActionPlayer::ShowStatus(int statusEffect)
{
    if (statusEffect == kParalysis) {
        Sound::PlayPriorSE("SE_SC_SC_job_paralysis");
    }
    FieldActor::ShowStatus(statusEffect);
}

void EnemyActionPlayer::OnRelease(StateKind /*kind*/, const Structure::StatusInfo& status,
                                  bool /*isTimeout*/)
{
    RemoveStatus(status.status_effect);
}

void EnemyActionPlayer::TakeHp(int newHp)
{
    EnemyParam->hp = newHp;
    HPUpdate();
}

void EnemyActionPlayer::ShowDrops()
{
    // Taking the model out makes a second call return early, so the drops of one enemy appear once
    // however many blows follow its defeat.
    const Model dropped = std::exchange(spoils, nullptr);
    if (!dropped) {
        return;
    }
    for (int index = 0; const auto& item : dropped->drop_items) {
        const int rarity = ToInt(item.drop_rarity);
        Sound::PlaySE("SE_CS_" + DropFlight::TreasureName(rarity));
        Start(DropTreasure(rarity, index++));
    }
    if (dropped->HasValue("drop_items")) {
        // The index starts again at 0, so the first card appears together with the first item and
        // not after all of them.
        for (int index = 0; const auto& card : dropped->drop_cards) {
            Start(DropTreasure(ToInt(card.drop_rarity), index++));
        }
    }
    if (dropped->drop_virtual_money != 0) {
        Start(DropMoney(dropped->drop_virtual_money));
    }
    if (dropped->drop_exp != 0) {
        Start(DropExperience(ToInt(dropped->drop_exp)));
    }
}

Routine EnemyActionPlayer::DropTreasure(int rarity, int index)
{
    // An unknown rarity has no name and ends here before any wait. The item is counted only after
    // its flight, and the list is sent after the count so that it includes this item.
    if (!DropFlight::TreasureName(rarity).empty() &&
        co_await DropFlight::Treasure(figure, rarity, index)) {
        Manager->MainUIBoard->SetItemNum(rarity);
        behaviour->SendSynchronizeObtainedItems(Manager->MainUIBoard->ObtainedItems());
    }
}

Routine EnemyActionPlayer::DropMoney(int amount)
{
    // The battle is looked up after the flight, because its model may have gone in the seconds
    // that the coins were under way. The experience below follows the same order.
    if (co_await DropFlight::Money(figure) && FieldModels::Battle()) {
        FieldModels::Battle()->AddMoney(amount);
        Manager->UpdateMoney();
    }
}

Routine EnemyActionPlayer::DropExperience(int amount)
{
    if (co_await DropFlight::Experience(figure) && FieldModels::Battle()) {
        FieldModels::Battle()->AddExp(amount);
        Manager->UpdateExp();
    }
}

} // namespace SingleCampaign
