#include "campaign/screen/SkillParam.h"

#include "campaign/field/SoundManager.h"
#include "campaign/field/ViewManager.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/model/UsoloDataStore.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/screen/GetImageFromWeb.h"
#include "campaign/screen/MainUI.h"
#include "campaign/screen/SkillPopUpManager.h"
#include "campaign/status/AbnormalStatusManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace SingleCampaign {

void SkillParam::SetSkill(const Structure::SkillInfo& skill)
{
    SkillID = skill.usolo_battle_skill_data_id;
    SkillImg = skill.img;
    SP = skill.sp;
    waitTime = std::max(WAIT_COOL_TIME_MIN, Seconds(skill.action_interval));
    widgets.SPValue->SetText(std::to_string(skill.sp));
}

void SkillParam::Empty()
{
    SkillID = 0;
    SkillImg = "0.png";
    SP = 0;
    waitTime = 0s;
    widgets.SPValue->SetText("");
}

void SkillParam::SetIcon(GetImageFromWeb& images) const
{
    images.GetSkillIcon(widgets.Icon, SkillImg);
}

Seconds SkillParam::WaitTime() const
{
    const Ref<AbnormalStatusManager> statuses = AbnormalStatusManager::Instance();
    return statuses && statuses->HasMyStateAction()
               ? Seconds(statuses->GetProcessedMySkillActionInterval(SkillID))
               : waitTime;
}

bool SkillParam::IsSkillActive() const
{
    return widgets.timer->StateName() != "Timer";
}

void SkillParam::OnUpdate()
{
    timeCount();
    checkCanUse();
    SkillPopUp->Reflect(*this);
}

void SkillParam::OnPress()
{
    pressTime = 0s;
    isPress = true;
}

void SkillParam::timeCount()
{
    if (!isPress) {
        return;
    }
    pressTime += Time::Delta();
    if (IsLongPress() && SkillID != 0 && !SkillPopUp->GetObject().IsActive() && MayDescribe()) {
        isPress = false;
        Sound::PlaySE("SE_CS_PopupOpenAnim");
        behaviour->SendAsynchronusSkillInfo(
            SlotNum, Owned(this, [this](const Structure::SkillDataInfo& details) {
                SkillPopUp->SetupData(details, *this);
            }));
    }
}

bool SkillParam::MayDescribe() const
{
    // The details would hide a joint attack's join button and cards, and ask about a skill that
    // can no longer be used once the quest is over.
    return !view->jointAttack->IsAttackOngoing() && !behaviour->IsOver();
}

bool SkillParam::IsLongPress() const
{
    return !Time::HasReached(LONG_PRESS_DECISION_TIME, pressTime);
}

void SkillParam::OnUp()
{
    isPress = false;
    // A covered or cooling button takes no tap: it neither sounds nor asks for anything, though a
    // long press still tells what its skill does.
    if (SkillID != 0 && !IsLongPress() && IsUsable()) {
        Sound::PlaySE("SE_CS_tap_001");
        SkillActivate();
    }
    pressTime = 0s;
}

void SkillParam::checkCanUse()
{
    CanUse = SP <= mainUI->Sp();
    if (!IsUncovered()) {
        widgets.Block2->SetActive(true);
    } else {
        SelfBlockBtnOff();
    }
}

void SkillParam::SelfBlockBtnOff()
{
    if (IsUncovered() && widgets.Block2->IsActive()) {
        widgets.Block2->SetActive(false);
        WriteCost();
    }
}

bool SkillParam::IsUncovered() const
{
    // In auto mode the skills are the auto play's, and the panel over them keeps every tap off.
    return CanUse && !IsWaiting && !UsoloDataStore::AutoModeIsTurnedOn() && IsTakenByTheRoom();
}

void SkillParam::WriteCost() const
{
    widgets.SPValue->SetText(fmt::format("<color=#FFFFFF>{}</color>", SP));
}

bool SkillParam::IsTakenByTheRoom() const
{
    // From the moment the room tells of a won wave until the next one, and from the moment the
    // player gives up, before the room has told of it, it would refuse a skill.
    return !UsoloDataStore::IsWaveOver() && !behaviour->IsOver();
}

bool SkillParam::IsUsable() const
{
    return SkillID != 0 && !IsMovingTimer && !IsWaiting && CanUse && IsSkillActive() &&
           IsTakenByTheRoom();
}

void SkillParam::SkillActivate()
{
    if (!IsUsable() || SkillPopUp->GetObject().IsActive()) {
        return;
    }
    StartTimer();
    behaviour->EmitSkillAttackFact(SlotNum);
}

void SkillParam::StartTimer()
{
    if (mainUI->Sp() < SP) {
        return;
    }
    const Seconds duration = WaitTime();
    widgets.timer->speed = Ratio(1, duration.count());
    widgets.timer->Play("Timer");
    IsMovingTimer = true;
    coolDown = Start(waitmoments(duration, [this] { IsMovingTimer = false; }));
    // The cost comes back in white at the end of a second wait, which reads the cool-down again.
    costLabel = Start(waitmoments(WaitTime(), [this] { WriteCost(); }));

    if (const auto mainView = UsoloDataStore::GetModel<Structure::MainViewInfo>()) {
        for (const Ref<SkillParam>& other : mainUI->skillSlots) {
            if (other->SlotNum != SlotNum) {
                other->SelfBlockBtnOn(Seconds(mainView->user.action_interval));
            }
        }
    }
}

Routine SkillParam::waitmoments(Seconds duration, std::function<void()> action)
{
    co_await Wait(duration);
    co_await Until([this] { return !view->IsTransitioningWave(); });
    action();
}

void SkillParam::SelfBlockBtnOn(Seconds duration)
{
    SelfBlockBtnOn_NoCallback();
    wait = Start(waitmoments(duration, [this] {
        IsWaiting = false;
        SelfBlockBtnOff();
    }));
}

void SkillParam::SelfBlockBtnOn_NoCallback()
{
    wait.Stop();
    IsWaiting = true;
    checkCanUse();
}

void SkillParam::SelfBlockBtnCancel()
{
    wait.Stop();
    CancelCoolDown();
    IsWaiting = false;
    widgets.Block2->SetActive(false);
    checkCanUse();
}

void SkillParam::CancelCoolDown()
{
    coolDown.Stop();
    costLabel.Stop();
    widgets.timer->Play("idle");
    IsMovingTimer = false;
    WriteCost();
}

} // namespace SingleCampaign
