/*
 * Turns what happens to one member into poses, bars, marks and sounds on his figure. Initialize
 * ties the figure to a member by BattleDataId, and later lookups in FieldModels go by that id and
 * have to allow for a member who is no longer found. Statuses arrive through OnPossession and
 * OnRelease but mostly wait for the Play method whose pose goes with them. ShowStatus and
 * RemoveStatus then do the visible change, and for the player's own member they also change his
 * screen. The Play methods that take a completion hand it on in every case, so that the caller can
 * continue.
 */
#include "campaign/field/SoldierAction.h"

#include "campaign/field/FieldModels.h"
#include "campaign/field/SoundManager.h"
#include "campaign/field/ViewManager.h"
#include "campaign/joint/VarothAttackViewManager.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/screen/MainUI.h"
#include "campaign/status/AbnormalStatusManager.h"
#include "engine/animation/Animator.h"
#include "engine/data/Text.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace SingleCampaign {

using Structure::MemberInfo;
using Structure::StatusInfo;
using namespace StatusCode;

namespace {

/// In the order in which they are shown.
constexpr std::array kAilments{kConfusion,      kParalysis,   kBlindness, kPoison,
                               kGaugeSpeedDown, kSpSpeedDown, kSpeedDown};
constexpr std::array kBoons{kHealing, kSpSpeedUp, kSpeedUp, kGaugeSpeedUp, kDamageUp, kDamageCut};

constexpr double kLeastIconValue = 0.01;
constexpr Seconds kJoinTextTime = 2.6s;
constexpr Color kOwnNameColor = Color::Hex(0xffd200);

bool IsStatKind(std::string_view kind)
{
    return kind == "atk" || kind == "def";
}

// Only the stat kinds have poses of their own: "atk" with "buff" gives SC_job_atk_buff, while any
// other kind gives SC_job_buff.
std::string PoseOf(std::string_view kind, std::string_view reaction)
{
    return IsStatKind(kind) ? fmt::format("SC_job_{}_{}", kind, reaction)
                            : fmt::format("SC_job_{}", reaction);
}

} // namespace

// Keeps the colour that the name has at the start, so that Initialize can give it back when the
// figure goes to someone other than the player.
SoldierAction::SoldierAction(MemberFigure& shown)
    : figure(shown), ActionAnimator(shown.animator), nameColor(shown.name->color)
{
    Attach(shown);
    shown.lockButton->clicked.Wire(this, &SoldierAction::LockOn);
}

void SoldierAction::Initialize(const MemberInfo& member)
{
    GetObject().SetName(member.uuid);
    // Has to come before the calls below: IsOwnMember, ApplyCpuLabel and ListenToRoom all go by
    // this id.
    BattleDataId = member.usolo_battle_user_data_id;
    figure->name->SetText(member.name);
    figure->name->color = IsOwnMember() ? kOwnNameColor : nameColor;
    figure->sheet->Initialize(std::to_string(member.job_mst_id), Manager->sheets);
    Refresh(member);
    roleIconSet(member);
    ApplyCpuLabel();
    ListenToRoom();
    // Ends the opening phase even if no status arrives in it; see OnPossession for what the flag
    // decides.
    After(FIRST_TIME, [this] { IsFirstStatusChanged = true; });

    TakeFirstStatuses(member.statuses);
    ShowPending(kAilments);
    ShowPending(kBoons);
}

void SoldierAction::ListenToRoom()
{
    AbnormalStatusManager::Instance()->AddMemberEventListener(BattleDataId, this);
    auto& disconnected = FieldModels::Members()->OnDisconnectMember;
    // Initialize may run again on the same object; without this removal each run would add one
    // more listener.
    disconnected.RemoveOwnedBy(this);
    disconnected.Add(this, [this](const auto&) { ApplyCpuLabel(); });
}

void SoldierAction::Refresh(const MemberInfo& member)
{
    hp = member.hp;
    maxHP = member.max_hp;
    // Comes before FirstStatusSet, which draws the bar from the stored power.
    SetPower(member.uattack_gage);
    FirstStatusSet();
}

void SoldierAction::SetPower(double value)
{
    // An unchanged value neither recolours the bar nor notifies the joint attack view. The length
    // of the bar is not set here but in FirstStatusSet.
    if (value != power) {
        power = value;
        figure->ColorPower(power, isSABuff);
        Manager->jointAttackView->NotifyModifiedMemberGauge();
    }
}

// Draws the stored hp and power without changing them. With 150 of 600 hp the bars stand at 0.25;
// at 0 hp or less the soldier is also put into the knock_out pose, on each call.
void SoldierAction::FirstStatusSet() const
{
    figure->ShowPower(power);
    ActionAnimator->SetParameter("IsDead", hp <= 0);
    if (hp <= 0) {
        ActionAnimator->Play("knock_out");
    }
    figure->ShowHp(Ratio(hp, maxHP));
}

void SoldierAction::roleIconSet(const MemberInfo& member) const
{
    // Level 1 goes without a suffix: role 3 gives type_icon_3 at level 1 and type_icon_3_2 at
    // level 2. When no sprite is found, the error is logged and the icon is set to null.
    const std::string name =
        member.role_level == 1
            ? fmt::format("type_icon_{}", member.role_mst_id)
            : fmt::format("type_icon_{}_{}", member.role_mst_id, member.role_level);
    const SpritePtr icon = Resources::FindSprite("Campaign/Field/" + name);
    if (!icon) {
        Log::Error("name({})というSpriteはViewManager#IncludedSceneSpritesに紐付けられていないよ",
                   name);
    }
    figure->roleIcon->SetSprite(icon);
}

// Shows the label while the member is not active in the room. It runs at the start and at every
// disconnection, whoever left, and leaves the label as it is when the member is not found.
void SoldierAction::ApplyCpuLabel() const
{
    if (FieldModels::Member(BattleDataId)) {
        figure->cpuLabel->SetActive(!FieldModels::Members()->IsActive(BattleDataId));
    }
}

bool SoldierAction::IsOwnMember() const
{
    return FieldModels::IsMe(BattleDataId);
}

// Null when the member is not found, so a caller has to check before use.
FieldActor::Statuses* SoldierAction::CurrentStatuses() const
{
    const auto member = FieldModels::Member(BattleDataId);
    return member ? &member->statuses : nullptr;
}

void SoldierAction::LockOn()
{
    const auto member = FieldModels::Member(BattleDataId);
    // Goes by the hp in the models, not by the field hp, which changes only in Refresh and TakeHp.
    // A fallen member cannot be chosen.
    if (!member || member->hp < 1) {
        return;
    }
    Manager->AllAllyLockOff();
    figure->ShowCursor();
    Sound::PlaySE("SE_CS_TargetCursorForFriendly");
    behaviour->SaveFriendTargetData(BattleDataId);
}

void SoldierAction::PlayDamage(Completion completion)
{
    // While SkillAction plays his own action, the damage pose is left out so that it does not cut
    // the attack short or snap him home. The completion is still called, at once.
    if (IsAnimating) {
        completion();
        return;
    }
    figure->SnapHome();
    const auto member = FieldModels::Member(BattleDataId);
    if (!member) {
        CompleteNow(completion);
        return;
    }
    const bool isDead = member->hp < 1;
    ActionAnimator->SetParameter("IsDead", isDead);
    if (isDead) {
        figure->cursor->SetActive(false);
        if (IsOwnMember()) {
            Manager->BlockFallenPlayer();
        }
    }
    ShowPending(kAilments);
    ActionAnimator->Play("SC_knock_back");
    ActionAnimator->Play("DamageEffect");
    figure->damage->ShowColored("#FFFFFF");
    CompleteAfterPose(std::move(completion));
}

void SoldierAction::PlayBuff(Completion completion, std::string_view kind)
{
    RefreshStatIcons(kLeastIconValue);
    ActionAnimator->Play(PoseOf(kind, "buff"));
    // For "atk" and "def" the refreshed stat icons are all there is to show; other kinds bring out
    // the boons that have been waiting for this pose.
    if (!IsStatKind(kind)) {
        ShowPending(kBoons);
    }
    CompleteAfterPose(std::move(completion));
}

void SoldierAction::PlayDebuff(Completion completion, std::string_view kind)
{
    RefreshStatIcons(kLeastIconValue);
    ActionAnimator->Play(PoseOf(kind, "debuff"));
    // As in PlayBuff, but here the waiting ailments come out.
    if (!IsStatKind(kind)) {
        ShowPending(kAilments);
    }
    CompleteAfterPose(std::move(completion));
}

void SoldierAction::PlayRecover(Completion completion)
{
    ActionAnimator->Play("SC_job_recover");
    figure->recovery->ShowUnlessZero();
    CompleteAfterPose(std::move(completion));
}

void SoldierAction::PlayAbnormalEffectRecover(Completion completion)
{
    ActionAnimator->Play("SC_job_effect_recover");
    // The set is taken out before the loop because RemoveStatus erases from pendingCures, which
    // must not happen to a set that is being walked through.
    for (const int statusEffect : std::exchange(pendingCures, {})) {
        RemoveStatus(statusEffect);
    }
    CompleteAfterPose(std::move(completion));
}

void SoldierAction::PlayAttackEffect(std::string_view code) const
{
    ActionAnimator->Play(fmt::format("SkillEffect_{}", code));
}

void SoldierAction::PlayKnockout() const
{
    ActionAnimator->SetParameter("IsDead", true);
    ActionAnimator->Play("SC_job_Knockout");
}

void SoldierAction::PlayNextStepDash() const
{
    if (hp > 0) {
        ActionAnimator->Play("SC_job_WaveClear");
    }
}

void SoldierAction::PlayVictory() const
{
    ActionAnimator->Play("SC_job_victory");
}

void SoldierAction::PlayJoinTextAnim()
{
    // The object's name is the member's uuid, set in Initialize; one that contains "cpu" gets no
    // join text.
    if (!Manager->IsAtQuestStart() && !Contains(GetObject().Name(), "cpu")) {
        figure->joinText->SetActive(true);
        After(kJoinTextTime, [this] { figure->joinText->SetActive(false); });
    }
}

void SoldierAction::OnPossession(StateKind kind, const StatusInfo& status)
{
    FieldActor::OnPossession(kind, status);
    // A status gained again before its cure was shown must stay, or the next
    // PlayAbnormalEffectRecover would remove the new one.
    pendingCures.erase(status.status_effect);
    // Only the first status of the opening phase is shown at once, together with all others that
    // wait. Later ones are left to PlayDamage, PlayBuff and PlayDebuff.
    if (!std::exchange(IsFirstStatusChanged, true)) {
        ShowPending(kAilments);
        ShowPending(kBoons);
    }
}

void SoldierAction::OnRelease(StateKind /*kind*/, const StatusInfo& status, bool isTimeout)
{
    // A cured ailment keeps its mark until PlayAbnormalEffectRecover plays the cure. One that has
    // run out goes at once, and so does a boon, however it ended: cured poison waits, poison that
    // timed out does not.
    if (!isTimeout && std::ranges::count(kAilments, status.status_effect) > 0) {
        pendingCures.insert(status.status_effect);
    } else {
        RemoveStatus(status.status_effect);
    }
}

// Redraws against the maxHP of the last Refresh and plays no damage pose.
void SoldierAction::TakeHp(int newHp)
{
    hp = newHp;
    FirstStatusSet();
}

void SoldierAction::ShowStatus(int statusEffect)
{
    FieldActor::ShowStatus(statusEffect);
    switch (statusEffect) {
    case kSpeedUp:
    case kSpeedDown:
        ActionAnimator->Play(statusEffect == kSpeedUp ? "SC_job_SpeedUp" : "SC_job_SpeedDown");
        // Both flags are set each time, so speeding up ends the slow state and slowing down ends
        // the fast one.
        ActionAnimator->SetParameter("IsFast", statusEffect == kSpeedUp);
        ActionAnimator->SetParameter("IsSlow", statusEffect == kSpeedDown);
        break;
    case kSpSpeedUp:
        RemoveStatus(kSpSpeedDown);
        break;
    case kSpSpeedDown:
        figure->ShowStatusMark(kSpSpeedUp, false);
        break;
    case kGaugeSpeedUp:
        // Remembered as well as drawn, because SetPower colours the bar by it at every later
        // change of the power.
        isSABuff = true;
        figure->ColorPower(power, isSABuff);
        figure->statusMarks[statusEffect]->Get<Animator>()->Play("PowSpeedUp");
        break;
    case kGaugeSpeedDown:
        figure->statusMarks[statusEffect]->Get<Animator>()->Play("PowSpeedDown");
        break;
    default:
        break;
    }
    if (IsOwnMember()) {
        ShowOnOwnScreen(statusEffect);
    }
}

void SoldierAction::RemoveStatus(int statusEffect)
{
    FieldActor::RemoveStatus(statusEffect);
    // Drops a cure still waiting for its pose, since the status is already gone.
    pendingCures.erase(statusEffect);
    if (statusEffect == kSpeedUp || statusEffect == kSpeedDown) {
        ActionAnimator->Play("idle");
        ActionAnimator->SetParameter(statusEffect == kSpeedUp ? "IsFast" : "IsSlow", false);
    } else if (statusEffect == kGaugeSpeedUp) {
        isSABuff = false;
        figure->ColorPower(power, isSABuff);
    }
    if (IsOwnMember()) {
        RemoveFromOwnScreen(statusEffect);
    }
}

// Has its counterpart in RemoveFromOwnScreen: a status added here needs its undoing there. Either
// gauge status goes back to "normal" when it is removed.
void SoldierAction::ShowOnOwnScreen(int statusEffect) const
{
    if (statusEffect == kParalysis) {
        Manager->MainUIBoard->OnParalysis();
    } else if (statusEffect == kBlindness) {
        Manager->ShowBlindness(true);
    } else if (statusEffect == kGaugeSpeedUp || statusEffect == kGaugeSpeedDown) {
        Manager->jointAttackView->ChangeVarothGaugeMode(statusEffect == kGaugeSpeedUp ? "buff"
                                                                                      : "debuff");
    }
}

void SoldierAction::RemoveFromOwnScreen(int statusEffect) const
{
    if (statusEffect == kParalysis) {
        Manager->MainUIBoard->OffParalysis();
    } else if (statusEffect == kBlindness) {
        Manager->ShowBlindness(false);
    } else if (statusEffect == kGaugeSpeedUp || statusEffect == kGaugeSpeedDown) {
        Manager->jointAttackView->ChangeVarothGaugeMode("normal");
    }
}

// Puts the runner on the enemy's sight at once, with no run. Without an enemy, or a child of that
// name, he stays where he is.
void SoldierAction::gotoEnemy() const
{
    if (const Ref<Object> sight = Enemy ? Enemy->FindChild("TargetSight") : nullptr) {
        figure->runner->SetWorldPosition(sight->WorldPosition());
    }
}

} // namespace SingleCampaign
