#pragma once

#include "engine/scene/Object.h"

inline namespace Engine {
class Animator;
}

namespace SingleCampaign {

class SoldierAction;
class ViewManager;

/// The timed flows that frame a battle: the countdown, the banners between waves, and the two
/// endings. At their fixed points they ask the room to move on.
class BattleFlow : public Component {
public:
    void StartWithCountdown(std::function<void()> onFinishIntro);
    /// For a late join or a reload.
    void StartAtOnce(const std::function<void()>& onFinishIntro);
    /// Marches on to the enemies that the models now hold.
    void playNewWave();
    void CheckNextWave();
    void QuestFailureApply();
    static void notifyBattleIsOverByVibration();

    bool IsFinishedQuestStartAnim() const { return isFinishedQuestStartAnim; }
    bool IsTransitioningWave() const { return isTransitioningWave; }

    Ref<ViewManager> view;
    /// The animator of the whole field.
    Ref<Animator> Contents;
    Ref<Object> OverlayContent;
    Ref<Object> QuestClearBG;

private:
    /// Shows a banner and blocks the screen. Empty, which is logged, if its template is missing.
    Ref<Object> ShowOverlay(const std::string& name);
    /// Waits until the banner has played, then removes it and the block.
    Routine PlayOut(Ref<Object> overlay);

    Routine RunCountdown(std::function<void()> onFinishIntro);
    void OnTick();
    void OnFire();
    Routine Join(Ref<SoldierAction> member);
    void ScheduleWaveStart();
    Routine playWaveStartAnim(Seconds delay);
    void FellRemainingEnemies() const;
    Routine WaveClearApply();
    Routine QuestClear();
    Routine QuestFailure();

    int tickCount = 0;
    bool isFinishedQuestStartAnim = false;
    bool isCountDown = false;
    bool isTransitioningWave = false;
    bool isActiveQuestClearAnim = false;
    RoutineHandle failure;
    /// While it plays, the next wave's banner waits.
    Ref<Object> waveClearBanner;
};

} // namespace SingleCampaign
