#include "campaign/joint/VarothAttackViewManager.h"

#include "campaign/field/ViewManager.h"
#include "campaign/joint/CardAttackSequence.h"
#include "campaign/joint/JoinPhase.h"
#include "campaign/joint/JointGauge.h"
#include "campaign/joint/MemberStaging.h"
#include "campaign/joint/UnisonAttack.h"
#include "campaign/model/UsoloDataStore.h"

namespace SingleCampaign {

void VarothAttackViewManager::OnCreate()
{
    manager->StateDetector = this;
    manager->OnInitialize.Add(gauge, &JointGauge::loadCardIcons);
    manager->OnCharge.Add(gauge, &JointGauge::onCharge);
    manager->OnRefused.Add(gauge, &JointGauge::WithdrawJoin);
    manager->OnStarted.Add(joinPhase, &JoinPhase::raiseYourSword);
    manager->OnJoin.Add(joinPhase, &JoinPhase::raiseYourVoice);
    manager->OnReady.Add(this, [this] { joinPhase->singTheEpicSymphony(0s); });
    manager->OnFire.Add(cardAttacks, &CardAttackSequence::startCardAttack);
    manager->OnReset.Add(this, &VarothAttackViewManager::reset);
    manager->OnAbort.Add(this, &VarothAttackViewManager::abort);
    manager->OnCompleted.Add(this, &VarothAttackViewManager::onCompleted);
}

void VarothAttackViewManager::ChangeVarothGaugeMode(std::string_view mode) const
{
    gauge->ChangeLook(mode);
}

void VarothAttackViewManager::NotifyModifiedMemberGauge() const
{
    gauge->updateGaugeContainer();
}

void VarothAttackViewManager::SetControllable(bool controllable)
{
    isControllable = controllable;
    gauge->ShowGuards(!IsControllable());
}

bool VarothAttackViewManager::IsControllable() const
{
    // A wave's start and the end of every attack give the cards back, also in auto mode, where
    // they stay under their covers and the automatic join is the only one. A won wave takes no
    // join, whatever gives them back before the next one.
    const auto me = UsoloDataStore::Me();
    return isControllable && !UsoloDataStore::AutoModeIsTurnedOn() &&
           !UsoloDataStore::IsWaveOver() && me && me->hp > 0;
}

void VarothAttackViewManager::reset()
{
    isControllable = true;
    joinPhase->Reset();
    gauge->Reset();
}

void VarothAttackViewManager::abort()
{
    StopAllRoutines();
    unisonAttack->Cancel();
    layers.HideAll();
    RestoreField();
    unisonAttack->stripInvincibleArmor();
    view->UpdateBGM();
    view->DeleteActiveMembersEffectList();
    view->ReleaseBlockAllSkillBtn();
    // The effects just dropped, or the broadcast that was held, may have finished the wave.
    view->CheckNextWave();
}

void VarothAttackViewManager::onCompleted()
{
    if (manager->FireInfo()) {
        Start(Conclude(manager->FireInfo()));
    } else {
        abort();
    }
}

Routine
VarothAttackViewManager::Conclude(std::shared_ptr<const Structure::VarothAttackFireInfo> result)
{
    co_await unisonAttack->dealBushinKyougekiDamage(result);
    RestoreField();
    if (!result->is_finish_stage) {
        view->UpdateBGM();
    }
    // Freed first, so that a wave that the attack won covers them again until the next one.
    view->ReleaseBlockAllSkillBtn();
    view->CheckNextWave();
    co_await backGroundHide();
}

void VarothAttackViewManager::RestoreField()
{
    joinPhase->Close();
    cardAttacks->Close();
    manager->Reset();
    staging->RestoreMembers();
    gauge->Restore();
}

Routine VarothAttackViewManager::backGroundHide()
{
    if (IsBackgroundShown()) {
        layers.backgroundAnimator->Play("VarothAttackBackgroundAnimFadeOut");
        co_await Wait(layers.backgroundAnimator->StateLength());
        layers.backgroundContainer->SetActive(false);
        gauge->updateGaugeContainer();
    }
}

} // namespace SingleCampaign
