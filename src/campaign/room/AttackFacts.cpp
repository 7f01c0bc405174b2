/*
 * Applies the room's lists of attacks and misses to the shared models in the store and then has
 * the view play them. ListenInBattle routes both socket events into ApplyList, which takes a
 * snapshot of the members, runs the records through ApplyFact and ApplyMiss in list order, and at
 * the end compares the snapshot with the models to post automatic chat remarks. The controller is
 * told of answers to the player's own skills on the way. Records of another wave are not applied
 * but lead to one reload after the loop.
 */
#include "campaign/room/AttackFacts.h"

#include "campaign/field/ViewManager.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/room/EventTimer.h"
#include "campaign/room/MasterClientObserver.h"
#include "campaign/room/RoomLink.h"
#include "campaign/room/RoomStage.h"
#include "campaign/status/AbnormalStatusManager.h"
#include "engine/core/Math.h"

namespace SingleCampaign {
namespace {

using namespace Structure;
using Store = UsoloDataStore;

// The share of max_hp under which a member counts as near death: with max_hp 1000 the limit is
// 200.
constexpr double kNearDeathShare = 0.2;

struct Vitals {
    int hp;
    double gauge;
};

// Copies the values instead of keeping the member pointers, since the facts change those same
// members and the comparison afterwards needs the state from before.
std::map<int, Vitals> Snapshot(const ActiveMembersInfo& members)
{
    std::map<int, Vitals> snapshot;
    for (const auto& member : members.full_players) {
        snapshot[member->usolo_battle_user_data_id] = {member->hp, member->uattack_gage};
    }
    return snapshot;
}

// Reports a crossing, not a state, so a member who stays low or stays charged is not announced
// again. With max_hp 1000, going from 250 to 150 gives NearDeath, from 150 to 100 gives nothing,
// and from 250 to 0 gives Dead, because death is tested first. At most one remark comes out, so a
// gauge filled by the same list goes unmentioned if the member also fell.
std::optional<EAutoMessageCategories> RemarkOn(const Vitals& before, const MemberInfo& now)
{
    const double nearDeath = now.max_hp * kNearDeathShare;
    constexpr double kReady = VarothAttackManager::GAUGE_MAX;
    if (before.hp > 0 && now.hp <= 0) {
        return EAutoMessageCategories::Dead;
    }
    if (before.hp >= nearDeath && now.hp < nearDeath) {
        return EAutoMessageCategories::NearDeath;
    }
    if (before.gauge < kReady && now.uattack_gage >= kReady) {
        return EAutoMessageCategories::ReadyVarothAttack;
    }
    return std::nullopt;
}

void decorationByPlayerStatsTransition(const ActiveMembersInfo& members,
                                       const std::map<int, Vitals>& snapshot)
{
    for (const auto& [id, before] : snapshot) {
        // A member that the model no longer finds gets no remark, and one who joined during the
        // list has no entry in the snapshot.
        const auto member = members.GetMemberInfoById(id);
        if (const auto remark = member ? RemarkOn(before, *member) : std::nullopt) {
            members.PostAutoChatMessage(*remark, std::vector{id});
        }
    }
}

/// The actor's gauge comes in `use_skill`, and belongs in its member and its record too.
void CompleteGauge(SkillAttackFactInfo& fact, const ActiveMembersInfo& members)
{
    const int id = fact.use_skill.usolo_battle_user_data_id;
    const JsonObject gauge{{"usolo_battle_user_data_id", id},
                           {"uattack_gage", fact.use_skill.uattack_gage}};
    if (const auto member = members.GetMemberInfoById(id)) {
        member->Update(gauge);
    }
    // The view is handed the fact itself, so the gauge has to be in its records too. An actor
    // without a record gets a new one that holds only the id and the gauge.
    if (const int index = fact.FindIndexOfMembers(id); index >= 0) {
        fact.members[index].Update(gauge);
    } else {
        fact.members.push_back(Read<MemberInfo>(gauge));
    }
}

bool IsRareWave()
{
    const auto wave = Store::GetModel<CurrentWaveInfo>();
    return wave && wave->is_rare;
}

bool HasPlayerFallen()
{
    const auto me = Store::Me();
    return me && me->hp <= 0;
}

} // namespace

// Both events share one handler and differ only in the side, which the listener captures by value
// because it outlives this call.
void AttackFacts::ListenInBattle(Lumbra::SocketClient& client)
{
    const auto listen = [&](const char* event, Side side) {
        client.AddEventListener(
            this, event,
            [this, side](const std::string&, const JsonObject& list) { ApplyList(side, list); });
    };
    listen("response:skill_attack_fact", Side::Members);
    listen("response:enemy_attack_fact", Side::Enemies);
}

// A rare wave is excluded because EndRareWaveIfWiped deals with a fall there. ApplyFact asks this
// after each record that does not finish the wave or the stage.
bool AttackFacts::MustOfferContinue() const
{
    // Neither while the offer is on its way nor once the player has asked to rise again: the
    // blows that still find him down until the answer offer nothing more. Nor once the quest is
    // decided, when what was on its way has been dropped: a joint attack played out after the
    // time limit ends it all the same.
    return HasPlayerFallen() && !IsRareWave() && !room.isResigned && !room.IsDecided() &&
           !room.UsoloViewManager->IsShowingContinueDialog() &&
           !room.link->IsAwaited("continue_info") &&
           !room.link->IsAwaited(RoomLink::kContinueRequest);
}

void AttackFacts::ApplyList(Side side, const JsonObject& list)
{
    const auto members = Store::GetModel<ActiveMembersInfo>();
    const auto checker = Store::GetModel<UsoloSequenceRevisionChecker>();
    // Taken once before the first record, so the remarks judge the list as a whole: a member who
    // goes from 250 to 150 and then to 0 within one list is only announced as dead.
    const auto snapshot = Snapshot(*members);
    bool metOtherWave = false;

    for (const JsonObject& record : list.GetArray("attack").Objects()) {
        if (!record) {
            continue;
        }
        // Checked again for every record. Leaving here skips the rest of the list, the misses and
        // the remarks as well.
        if (side == Side::Enemies && room.stage->Status() != EStageStatus::InBattle) {
            return;
        }
        auto fact = Read<SkillAttackFactInfo>(record);
        // A blow that answers a command or the automation dropped at the quest's end is still
        // the room's, played on every seat alike: only what its answer means to this player is
        // left out, since nothing of his awaits it any more.
        if (side == Side::Members && !room.link->IsDroppedAnswer()) {
            // Comes before the sequence check, so a record that is then passed over as already
            // seen still settles the player's pending skill.
            NoteAnswerTo(fact.use_skill.usolo_battle_user_data_id);
        }
        if (!checker->IsValidSequence(fact.id)) {
            continue;
        }
        // The id of such a record is not noted in the checker, and later records of the current
        // wave are still applied.
        if (fact.wave.usolo_battle_wave_data_id != room.ongoingWaveDataId) {
            metOtherWave = true;
            continue;
        }
        checker->UpdateSequenceId(fact.id);
        ApplyFact(side, std::move(fact));
    }
    for (const JsonObject& miss : list.GetArray("miss").Objects()) {
        if (miss && side == Side::Members && !room.link->IsDroppedAnswer()) {
            NoteAnswerTo(ToInt(Read<MissAttackInfo>(miss).usolo_battle_user_data_id));
        }
        if (miss) {
            ApplyMiss(side, miss);
        }
    }

    // A reload replaces what the remarks and the rare-wave check would have judged, so both are
    // left out.
    if (metOtherWave) {
        room.ForceReload(room.ongoingBattleDataId);
        return;
    }
    decorationByPlayerStatsTransition(*members, snapshot);
    EndRareWaveIfWiped();
}

// Other members' blows pass through here too, and only the player's own id may settle an entry in
// the controller's queue of unanswered skills.
void AttackFacts::NoteAnswerTo(int actorId) const
{
    if (const auto me = Store::Me(); me && me->usolo_battle_user_data_id == actorId) {
        room.OnSkillAnswered();
    }
}

// Takes the fact by value because CompleteGauge may change it. The models, including both finish
// flags, are updated before LetGoAtTheEnd, since that call asks the store whether the stage is
// finished.
void AttackFacts::ApplyFact(Side side, SkillAttackFactInfo fact) const
{
    const auto members = Store::GetModel<ActiveMembersInfo>();
    const auto battle = Store::GetModel<CurrentBattleInfo>();
    const auto wave = Store::GetModel<CurrentWaveInfo>();
    members->UpdateMembersInfo(fact.members);
    Store::GetModel<ActiveEnemiesInfo>()->UpdateEnemiesInfo(fact.enemies);
    battle->current_combo = fact.combo;
    battle->buff_damage = fact.buff_damage;
    battle->UpdateIsFinishStage(fact.is_finish_stage);
    wave->UpdateIsFinishWave(fact.is_finish_wave);
    // What else this frame brings from the room comes after the win.
    room.LetGoAtTheEnd();

    ViewManager& view = *room.UsoloViewManager;
    if (side == Side::Members) {
        // An actor id of 0 means there is no member whose gauge could be completed.
        if (const int actor = fact.use_skill.usolo_battle_user_data_id; actor != 0) {
            CompleteGauge(fact, *members);
            view.UpdateMemberStatus(actor);
        }
        view.AttackApply(fact);
    } else {
        view.EnemyAttackApply(fact);
        view.UpdateMemberStatus();
    }
    AbnormalStatusManager::Instance()->UpdateSkillFactInfo(fact);

    // The win is tested first, so a blow that fells the player and also finishes the wave offers
    // no continue. Otherwise the request marks continue_info as awaited, which keeps the next
    // blows of the same list from asking again.
    if (wave->is_finish_wave || battle->is_finish_stage) {
        room.timer->StopTickTimer();
        // The cards cover themselves now, not once the blow has been played.
        room.VarothAttackManager->SetControllable(false);
    } else if (MustOfferContinue()) {
        room.link->Request("continue_info");
        room.timer->StopTickTimer();
    }
}

// The same JSON object is read in two ways on the members' side, once for the cause of the miss
// and once as a member record that updates the model.
void AttackFacts::ApplyMiss(Side side, const JsonObject& miss) const
{
    ViewManager& view = *room.UsoloViewManager;
    if (side == Side::Members) {
        const auto failure = Read<MissAttackInfo>(miss);
        Store::GetModel<ActiveMembersInfo>()->UpdateMembersInfo(Read<MemberInfo>(miss));
        view.MissAttackApply(ToInt(failure.usolo_battle_user_data_id), failure.cause);
        view.UpdateMemberStatus();
    } else {
        const auto enemy = Read<EnemyInfo>(miss);
        Store::GetModel<ActiveEnemiesInfo>()->UpdateEnemiesInfo({&enemy, 1});
        view.EnemyMissApply(enemy.usolo_battle_enemy_data_id);
    }
}

// Acts only on the master client, and only once its own player has fallen. The wave is finalized
// when all members are dead, and the drop counts are emptied first so that nothing from the lost
// wave is left in them by then.
void AttackFacts::EndRareWaveIfWiped() const
{
    if (!MasterClientObserver::Instance().IsMasterClient() || !HasPlayerFallen() || !IsRareWave()) {
        return;
    }
    room.UsoloViewManager->ApplyRareDeadRespawn();
    if (Store::GetModel<ActiveMembersInfo>()->IsDeadAll()) {
        Store::GetModel<CurrentWaveInfo>()->AcquirableDropObjectCounts.clear();
        room.timer->StopTickTimer();
        room.stage->EmitFinalizeWave();
    }
}

} // namespace SingleCampaign
