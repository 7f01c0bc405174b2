/*
 * Small components that show how the solo battle stands. Those for the ending, the rage and the
 * clock are not told of changes: they look at the link's state every frame or every second and act
 * when it differs. The last one plays its cue when it is enabled.
 */
#include "battle/solo/screen/Watchers.h"

#include "battle/common/screen/Countdown.h"
#include "battle/common/screen/SkillPanel.h"
#include "battle/solo/link/SoloJsonHolder.h"
#include "battle/solo/screen/SoloBtnReceiver.h"
#include "battle/solo/screen/SoloMain.h"
#include "foundation/sound/Cue.h"

using namespace Lumbra;

namespace {

constexpr Seconds kEndingTime = 3.5s;
constexpr Seconds kRageMessageDelay = 1s;
constexpr Seconds kRageMessageTime = 2s;
constexpr int kMillisecondsPerSecond = 1000;

} // namespace

Routine AfterSoloFinished::playWinOrLoseAnimation()
{
    while (!jsonHolder->IsOver()) {
        co_await NextFrame();
    }
    // Any way of being over other than Won is shown as a loss.
    const bool isWon = jsonHolder->battle_status == SoloStatus::Won;
    jsonHolder->uiManager->skillPanel->SkillPopUpClose();
    co_await NextFrame();

    turnCount->SetActive(false);
    if (isWon) {
        angryMode->SetActive(false);
        winHako->SetActive(true);
    } else {
        solo_lose_anim->SetActive(true);
        for (const Ref<SoloSoldier>& soldier : jsonHolder->MainClass->formation.LhsUserList) {
            soldier->loseAction();
        }
    }
    co_await Wait(kEndingTime);
    SoloJsonHolder::MoveToResult();
}

void AngryModeAction::OnUpdate()
{
    // The active background marks a rage as announced. Going back to Running hides it, so the next
    // rage is announced again.
    if (jsonHolder->battle_status == SoloStatus::Running) {
        background->SetActive(false);
    } else if (jsonHolder->battle_status == SoloStatus::Enraged && !background->IsActive()) {
        background->SetActive(true);
        Cue::PlaySE("SE_SOLO_GEKIKOU_01");
        Start(MessageOpen());
    }
}

Routine AngryModeAction::MessageOpen()
{
    co_await Wait(kRageMessageDelay);
    message->SetActive(true);
    co_await Wait(kRageMessageTime);
    message->SetActive(false);
    // Skipped only when the message has gone, 3 s after the rage was noticed: 1 s of delay and 2 s
    // on show.
    jsonHolder->SkipStep();
}

void TimerManager::OnStart()
{
    Every(1s, 1s, [this] { redrawTimers(); });
}

void TimerManager::redrawTimers()
{
    const JsonObject general = jsonHolder->context.GetObject("general");
    const std::int64_t limit = general.Get("time_limit").AsLong();
    // A limit of 600000 and a time of 540500 leave 59500, which shows as 59 s. Without a "time"
    // nothing is left.
    const std::int64_t left =
        general.ContainsKey("time") ? limit - general.Get("time").AsLong() : 0;
    const std::int64_t remaining = std::max<std::int64_t>(left / kMillisecondsPerSecond, 0);
    // Only a changed figure resets the countdown. If the context says 59 twice running, the label
    // shows 59 and then 58.
    if (std::exchange(before_time, remaining) != remaining) {
        countdown = remaining;
    }
    battleTimer->SetText(Countdown::FormatTime(countdown));
    countdown = std::max<std::int64_t>(countdown - 1, 0);
}

void SoloSoundConductor::OnEnable()
{
    if (type == SoundType::BGM) {
        Cue::PlayBGM(name, loop);
    } else if (type == SoundType::VOICE) {
        Cue::PlayVoice(name);
    } else if (prior) {
        Cue::PlayPriorSE(name);
    } else {
        Cue::PlaySE(name);
    }
}
