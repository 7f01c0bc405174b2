/*
 * Runs the recurring work of the battle on each tick of the event timer. Tick goes from what must
 * always run to what needs a battle in full swing: the time limit first, then SP and status
 * effects, and last the auto mode and the requests made for the whole room. Each stage has a guard
 * that ends the tick early, so the order of the steps decides what goes on during the start
 * animation or a joint attack.
 */
#include "campaign/room/BattleTicker.h"

#include "campaign/field/ViewManager.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/room/EventTimer.h"
#include "campaign/room/RoomLink.h"
#include "campaign/room/RoomStage.h"
#include "campaign/screen/MainUI.h"
#include "campaign/screen/SkillParam.h"
#include "campaign/status/AbnormalStatusManager.h"
#include "engine/core/Random.h"

#include <cmath>

namespace SingleCampaign {

using namespace Structure;
using Store = UsoloDataStore;

// An exception ends the current tick at the step that threw and is logged here, so it does not
// reach the timer and the next tick starts afresh.
void BattleTicker::EventTimer_OnTick() const
{
    try {
        Tick();
    } catch (const std::exception& error) {
        Log::Error("[exception in tick event] {}", error.what());
    }
}

void BattleTicker::Tick() const
{
    updateLimitTime();
    if (!Store::GetModel<ActiveMembersInfo>()) {
        return;
    }
    RegainSp();
    if (const auto statuses = AbnormalStatusManager::Instance()) {
        statuses->EventTimer_OnTick();
    }
    // Ticks are not counted until the start animation is over, so the intervals measured by
    // TickCount begin with the actual fight.
    if (!room.UsoloViewManager->IsFinishedQuestStartAnim()) {
        return;
    }
    // Counted before the next guard, so the count also advances while a joint attack holds up the
    // actions below.
    room.timer->InclementTickCount();
    if (room.VarothAttackManager->IsAttackOngoing() ||
        room.stage->Status() != EStageStatus::InBattle) {
        return;
    }
    PlayAutoMode();
    if (room.ActsForTheRoom()) {
        ActForTheRoom();
    }
}

// With a limit 600 seconds after the start and 590 elapsed, the view gets a total of 600 and 10
// remaining. Exactly 0 is still shown as time left; the end begins below that.
void BattleTicker::updateLimitTime() const
{
    const auto battle = Store::GetModel<CurrentBattleInfo>();
    if (!battle || !Store::GetModel<InitializeTimeInfo>()) {
        return;
    }
    const Seconds remaining = battle->limit_time - room.timer->GetServerCurrentTime();
    if (remaining >= 0s) {
        room.UsoloViewManager->UpdateTimer(battle->limit_time - battle->start_time, remaining);
        return;
    }
    // Set before LetGoAtTheEnd, which reads it through IsOver and IsDecided.
    room.IsReachedToTimeLimit = true;
    room.LetGoAtTheEnd();
    // While a joint attack is being played the timer keeps running, so a later tick comes back
    // here and shows the failure, unless the attack has finished the stage.
    if (!room.VarothAttackManager->IsAttackOngoing() && !battle->is_finish_stage) {
        room.UsoloViewManager->QuestFailureApply();
        room.timer->StopTickTimer();
    }
}

void BattleTicker::RegainSp() const
{
    const auto me = Store::Me();
    if (!me) {
        return;
    }
    const auto statuses = AbnormalStatusManager::Instance();
    // The fraction is cut toward zero before the clamp. With max_sp 100, 95 SP and a regain of 7.8
    // give 102 and end at 100, while 3 SP and -5.5 give -2 and end at 0.
    const double regain = statuses ? statuses->GetProcessedMySpRegain(*me) : me->sp_regain;
    // An SP-speed-down drains SP, but never below nothing.
    const int sp =
        ToInt(std::max<double>(0, std::min<double>(me->sp + std::trunc(regain), me->max_sp)));
    // Stores the new value and compares it with the old one in one step, so the gauge is redrawn
    // only on a change.
    if (std::exchange(me->sp, sp) != sp) {
        room.UsoloViewManager->UpdateSpGage();
    }
}

void BattleTicker::PlayAutoMode() const
{
    const auto me = Store::Me();
    if (!me || !Store::AutoModeIsTurnedOn() ||
        !EventTimer::IsDue(room.timer->TickCount, me->auto_action_interval)) {
        return;
    }
    // A copy of the slot list, so removing the skills that cannot be used leaves the board's own
    // slots untouched.
    auto ready = room.UsoloViewManager->MainUIBoard->skillSlots;
    std::erase_if(ready, [](const Ref<SkillParam>& skill) {
        return skill->SkillID <= 0 || !skill->IsSkillActive();
    });
    if (!ready.empty()) {
        ready[Random::Int(0, static_cast<int>(ready.size()))]->SkillActivate();
    }
}

// Either model may be missing without stopping the other side's requests. The ids come from the
// models, which pick who acts at this tick.
void BattleTicker::ActForTheRoom() const
{
    if (Store::IsWaveOver()) {
        return;
    }
    const double tick = room.timer->TickCount;
    if (const auto enemies = Store::GetModel<ActiveEnemiesInfo>()) {
        room.link->RequestForEach("enemy_attack_fact", "usolo_battle_enemy_data_id",
                                  enemies->WorkEmemies(tick));
    }
    if (const auto members = Store::GetModel<ActiveMembersInfo>()) {
        room.link->RequestForEach("friends_cpu_attack_fact", "usolo_battle_user_data_id",
                                  members->WorkAutoPlayers(tick));
    }
}

} // namespace SingleCampaign
