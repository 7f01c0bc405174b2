/*
 * Leads the campaign battle from its intro through the waves to the result page. A player enters
 * by the countdown or at once; CheckNextWave then finds a finished wave or stage and starts either
 * the clear banner or the quest's ending, and playNewWave opens the next wave. The banners run as
 * routines that share one overlay parent and one block panel. The room goes on while they wait, so
 * they look at the models again afterwards, and flags keep a repeated call from starting the same
 * ending twice.
 */
#include "campaign/field/BattleFlow.h"

#include "campaign/field/ActorSpawner.h"
#include "campaign/field/EnemyActionPlayer.h"
#include "campaign/field/FieldModels.h"
#include "campaign/field/QuestStartAnim.h"
#include "campaign/field/SkillAction.h"
#include "campaign/field/SoldierAction.h"
#include "campaign/field/SoundManager.h"
#include "campaign/field/ViewManager.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/room/EventTimer.h"
#include "campaign/screen/MainUI.h"
#include "engine/animation/Animator.h"
#include "engine/core/Services.h"
#include "engine/ports/DevicePort.h"
#include "engine/ui/Builder.h"
#include "foundation/content/AssetLoader.h"
#include "foundation/sound/Cue.h"

#include <algorithm>

namespace SingleCampaign {

namespace {

using Messages = Structure::EAutoMessageCategories;

constexpr Seconds kCountdownBlock = 5s;
constexpr Seconds kBannerDelay = 1s;
constexpr Seconds kFailureTime = 2.85s;
constexpr int kTickOfOwnEntry = 2;

void PostMessages(Messages category)
{
    if (const auto members = FieldModels::Members()) {
        members->PostAutoChatMessage(category);
    }
}

} // namespace

// Gives an empty Ref if the template is missing, and then leaves the block panel alone, so callers
// must check before they touch the overlay. PlayOut takes the block off again.
Ref<Object> BattleFlow::ShowOverlay(const std::string& name)
{
    const Template build =
        Lumbra::AssetLoader::Instance().GetAsset("singlecampaign_overlay_animations", name);
    if (!build) {
        return {};
    }
    view->MainUIBoard->BlockPanel->SetActive(true);
    return OverlayContent->AddChild(name + "(Clone)", build);
}

Routine BattleFlow::PlayOut(Ref<Object> overlay)
{
    if (overlay) {
        co_await Wait(overlay->Get<Animator>()->StateLength());
        // Destroyed at once, so that the count below no longer includes it.
        overlay->DestroyNow();
    }
    // Another overlay may still be up: with two, the end of the first leaves one child and the
    // screen stays blocked. An empty Ref gets here without any wait.
    view->MainUIBoard->BlockPanel->SetActive(OverlayContent->ChildCount() > 0);
}

void BattleFlow::StartWithCountdown(std::function<void()> onFinishIntro)
{
    Start(RunCountdown(std::move(onFinishIntro)));
}

Routine BattleFlow::RunCountdown(std::function<void()> onFinishIntro)
{
    view->MainUIBoard->SetReloadEnabled(false);
    view->blockAllSkillBtn(kCountdownBlock);
    // The count stands over the whole screen, so the joint attack's button rests with the skills.
    view->jointAttack->SetControllable(false);
    isCountDown = true;
    // Cleared before the clip starts, because OnTick passes over its ticks while this is set.
    isFinishedQuestStartAnim = false;
    tickCount = 0;

    const Ref<Object> overlay = ShowOverlay("QuestStartAnim");
    if (overlay) {
        QuestStartAnim& clip = *overlay->Get<QuestStartAnim>();
        clip.OnTickDown.Add(this, &BattleFlow::OnTick);
        clip.OnTickFinish_Fire.Add(this, &BattleFlow::OnFire);
    } else {
        // Without the clip, both ticks and the fire are run here at once, so the player's own
        // member and the others still join.
        while (tickCount < kTickOfOwnEntry) {
            OnTick();
        }
        OnFire();
    }
    co_await PlayOut(overlay);

    view->MainUIBoard->SetReloadEnabled(true);
    // Cleared before the callback, so that whatever it calls finds the countdown over.
    isCountDown = false;
    onFinishIntro();
    view->UpdateBGM();
    view->ReleaseBlockAllSkillBtn();
    view->jointAttack->SetControllable(true);
}

void BattleFlow::OnTick()
{
    ++tickCount;
    if (isFinishedQuestStartAnim) {
        return;
    }
    Sound::PlaySE(fmt::format("SE_CS_QuestStartAnim_{:02}", tickCount));
    // The player's own member joins at the second tick, ahead of the others, who wait for OnFire.
    if (const auto me = UsoloDataStore::Me(); me && tickCount == kTickOfOwnEntry) {
        Start(Join(ViewManager::FindMember(me->uuid)));
    }
}

void BattleFlow::OnFire()
{
    for (const Ref<SoldierAction>& member : view->Members()) {
        if (!FieldModels::IsMe(member->BattleDataId)) {
            Start(Join(member));
        }
    }
    Sound::PlaySE("SE_CS_QuestStartAnim_06");
    view->UpdateBGM();
    // Ticks that still come after this are counted but play no cue and bring nobody in.
    isFinishedQuestStartAnim = true;
}

/// The clip takes hold a frame before the figure moves, so it is never seen standing there first.
Routine BattleFlow::Join(Ref<SoldierAction> member)
{
    if (member) {
        member->ActionAnimator->Play("SC_job_PlayerJoinAnim");
        co_await NextFrame();
    }
    // Checked again, since the member may have gone during the frame that was waited.
    if (member) {
        member->GetObject().SetPosition(MemberFigure::kPlace);
    }
}

void BattleFlow::StartAtOnce(const std::function<void()>& onFinishIntro)
{
    for (const Ref<SoldierAction>& member : view->Members()) {
        view->spawner->BringIn(*member);
    }
    isFinishedQuestStartAnim = true;
    isTransitioningWave = false;
    view->MainUIBoard->BlockPanel->SetActive(false);
    onFinishIntro();
    view->UpdateBGM();
    if (FieldModels::IsFirstVisitOfWave()) {
        ScheduleWaveStart();
    } else if (!isCountDown) {
        // A return to a wave that has been seen shows no start banner, so no block has to last.
        // During a countdown the buttons are left to RunCountdown, which releases them itself.
        view->blockAllSkillBtn(0s);
    }
}

void BattleFlow::playNewWave()
{
    Contents->Play("RightToBack");
    Contents->Play("NextStep");
    for (const Ref<SoldierAction>& member : view->Members()) {
        member->PlayNextStepDash();
    }
    ScheduleWaveStart();
}

void BattleFlow::ScheduleWaveStart()
{
    const bool hasBigBoss = std::ranges::any_of(FieldModels::AllEnemies(), [](const auto& enemy) {
        return enemy->is_boss && enemy->is_big_boss;
    });
    // A big boss delays the banner by the same time as it blocks the skills. Without one the
    // banner comes after 1 s, and nothing is blocked here.
    if (hasBigBoss) {
        view->blockAllSkillBtn(ViewManager::WAIT_TIME_BOSS_APPEAR_ANIMATION);
    }
    Start(playWaveStartAnim(hasBigBoss ? ViewManager::WAIT_TIME_BOSS_APPEAR_ANIMATION
                                       : kBannerDelay));
}

Routine BattleFlow::playWaveStartAnim(Seconds delay)
{
    co_await Wait(delay);
    // A member whose last blow played long can still be showing the cleared wave's banner.
    while (waveClearBanner) {
        co_await NextFrame();
    }
    view->UpdateBGM();
    const Ref<Object> overlay = ShowOverlay("WaveStartAnim");
    if (const auto battle = FieldModels::Battle(); battle && overlay) {
        overlay->FindDescendant("WaveStartAnim_0000_text")
            ->Get<Label>()
            ->SetText(fmt::format("<size=30>{}</size><size=25>/{}</size>", battle->current_wave_num,
                                  battle->total_wave_num));
    }
    Sound::PlayPriorSE("SE_CS_WaveStartAnim");
    // From here the next clear may show its banner; WaveClearApply turns back while this is set.
    isTransitioningWave = false;
    co_await PlayOut(overlay);
    // CheckNextWave took this button away when the last wave ended, and it comes back only after
    // the start banner.
    view->jointAttack->SetControllable(true);
}

void BattleFlow::CheckNextWave()
{
    const auto wave = FieldModels::Wave();
    const auto battle = FieldModels::Battle();
    if (!wave || !battle || !(wave->is_finish_wave || battle->is_finish_stage)) {
        return;
    }
    // A blow that the room still tells of once this player's failure shows moves nothing on here.
    if (view->controller->HasEnded()) {
        return;
    }
    // A joint attack that is still being played checks again at its end.
    if (view->jointAttack->FireInfo()) {
        return;
    }
    for (const Ref<SoldierAction>& member : view->Members()) {
        member->GetObject().Get<SkillAction>()->ReleaseSkillwaiting();
    }
    // The enemies fall before either branch below starts, so no banner comes up over enemies that
    // nobody has felled.
    FellRemainingEnemies();

    if (wave->is_finish_wave) {
        view->UpdateMoney();
        view->blockAllSkillBtn(ViewManager::WAIT_TIME_SWITCH_NEW_WAVE);
        view->jointAttack->SetControllable(false);
    }
    if (!battle->is_finish_stage) {
        Start(WaveClearApply());
    } else if (!std::exchange(isActiveQuestClearAnim, true)) {
        // The exchange lets only the first call in, so the last wave is finalised and the ending
        // started once. Earlier waves are finalised after their banner instead.
        view->controller->EmitFinalizeWave();
        Start(QuestClear());
    }
}

void BattleFlow::FellRemainingEnemies() const
{
    for (const Ref<EnemyActionPlayer>& actor : view->Enemies()) {
        // The model's hp goes to 0 and reaches the actor before the fall is played. An actor whose
        // model has gone skips that but falls all the same.
        if (const auto enemy = FieldModels::Enemy(actor->BattleDataId)) {
            enemy->hp = 0;
            actor->Prepare(enemy);
        }
        actor->isInvincible = false;
        actor->PlayDeadEnd();
    }
}

Routine BattleFlow::WaveClearApply()
{
    co_await Wait(kBannerDelay);
    // The room may have begun the next wave already, and its banner is the one to show.
    if (const auto wave = FieldModels::Wave(); wave && !wave->is_finish_wave) {
        co_return;
    }
    // Each CheckNextWave on a finished wave starts this routine, and the later ones end here
    // without a second banner.
    if (std::exchange(isTransitioningWave, true)) {
        co_return;
    }
    const Ref<Object> overlay = ShowOverlay("WaveClearAnim");
    // Kept so that playWaveStartAnim can wait until PlayOut has destroyed this banner.
    waveClearBanner = overlay;
    Sound::PlayPriorSE("SE_CS_WaveClearAnim");
    PostMessages(Messages::WaveClear);
    co_await PlayOut(overlay);
    // Slow frames can hold the banner until the room has begun the next wave, which a late
    // finalising would then shut this client out of.
    if (const auto wave = FieldModels::Wave(); !wave || wave->is_finish_wave) {
        view->controller->EmitFinalizeWave();
    }
}

Routine BattleFlow::QuestClear()
{
    co_await Wait(ViewManager::WAIT_TIME_QUEST_END);
    view->controller->ShowsTheEnd();
    EventTimer::Instance()->StopTickTimer();
    view->StopBGM();
    for (const Ref<SoldierAction>& member : view->Members()) {
        member->PlayVictory();
    }

    const auto skip = [this] {
        Sound::PlaySE("SE_CS_tap_001");
        view->controller->TransitionResultWebPage(true);
    };
    // The panel and the clip's own button do the same, and either leaves for the result before the
    // clip has ended.
    Builder(*view->MainUIBoard->BlockPanel).OnClick(this, skip);
    const Ref<Object> overlay = ShowOverlay("QuestClearAnim");
    QuestClearBG->SetActive(true);
    if (overlay) {
        Builder(*overlay)["QuestClearAnim_c/btn_skip"].OnClick(this, skip);
    }

    // The field's sounds are switched off first. The clear cue goes straight to Cue, so it does
    // not hang on that switch.
    SoundManager::Instance().SetEnabled(false);
    Lumbra::Cue::PlaySE("SE_CS_QuestClearAnim");
    notifyBattleIsOverByVibration();
    PostMessages(Messages::QuestClear);
    co_await PlayOut(overlay);
    view->controller->TransitionResultWebPage(true);
}

void BattleFlow::QuestFailureApply()
{
    // Further calls while the failure is showing change nothing.
    if (!failure.IsRunning()) {
        failure = Start(QuestFailure());
    }
}

Routine BattleFlow::QuestFailure()
{
    const Ref<Object> overlay = ShowOverlay("QuestFailureAnim");
    view->StopBGM();
    SoundManager::Instance().SetEnabled(false);
    view->controller->SetIsResigned(true);
    view->controller->ShowsTheEnd();
    Lumbra::Cue::PlaySE("SE_CS_QuestFailureAnim");
    // A clip of 4 s is left after 2.85 s and one of 2 s after 2 s; without a clip the page changes
    // at once. The overlay is not destroyed, so it covers the field until then.
    co_await Wait(overlay ? std::min(kFailureTime, overlay->Get<Animator>()->StateLength()) : 0s);
    view->controller->TransitionResultWebPage(false);
}

void BattleFlow::notifyBattleIsOverByVibration()
{
    using Store = UsoloDataStore;
    // Only the setting for the current mode counts: with auto mode on, the manual one is not
    // asked.
    if (Store::AutoModeIsTurnedOn() ? Store::NotifyBattleIsOverWhenAutoMode()
                                    : Store::NotifyBattleIsOverWhenManualMode()) {
        Port<DevicePort>().Vibrate();
    }
}

} // namespace SingleCampaign
