#pragma once

#include "battle/common/link/BattleLink.h"
#include "battle/common/link/ISoloLink.h"
#include "battle/common/panels/PanelLink.h"
#include "battle/solo/link/StepQueue.h"

class SoloBtnReceiver;
class SoloMain;

enum class SoloStatus { Enraged = -2, Running = -1, Unknown = 0, Lost = 1, Won = 2 };

/// The solo battle's link to the server: it boots the scene, polls, queues the action steps and
/// sends the player's commands. A command only changes the state; a refresh then brings its steps.
class SoloJsonHolder : public BattleLink, public ISoloLink {
public:
    /// The solo background hangs from its lower left corner.
    static constexpr Vec2 kBackgroundPivot{0, 0};

    void AttackActionReceiver() override { Start(AttackFact()); }
    void SkillActionReceiver(const std::string& cardDataId) override
    {
        Start(SkillFact(cardDataId));
    }
    RoutineHandle CardRefillCall() override { return StartOnce(kRefillCommand, cardRefillFact()); }
    /// The commands of its own that wait for their answer before they go again, by their paths.
    static constexpr char kFortuneDraw[] = "solo_fortune_fact";
    static constexpr char kSurrender[] = "surrender_fact";

    RoutineHandle HPrecoverReceiver() { return StartOnce(kRecoveryCommand, recoverFact()); }
    RoutineHandle SpRecoverReceiver() { return StartOnce(kFortuneDraw, SpRecoverFact()); }
    RoutineHandle SurrenderActionReceiver() { return StartOnce(kSurrender, SurrenderFact()); }
    void getOmikujiInfoReceiver() { Start(getOmikujiInfo()); }
    /// Reads a soldier's downloaded sheet and lets it go, which only checks that it can be read.
    static bool GetSolImg(const std::string& job_no);

    Routine AttackFact();
    Routine SkillFact(std::string cardDataId);
    Routine cardRefillFact();
    Routine SurrenderFact();
    Routine recoverFact();
    Routine getOmikujiInfo();
    Routine SpRecoverFact();
    Routine ForceReload();
    void GetSituation(AnswerHandler onComplete);

    /// Ends the step that is playing, and starts the next.
    void spliceDelta();
    /// Moves on from a step that no unit plays.
    void SkipStep();

    static void moveToDispatchPage();
    static void MoveToResult();

    bool IsOver() const
    {
        return battle_status == SoloStatus::Won || battle_status == SoloStatus::Lost;
    }

    Ref<SoloMain> MainClass;
    Ref<SoloBtnReceiver> uiManager;

    StepQueue steps;
    /// Only a poll or a refill changes it, which leaves the killing blow time to play.
    SoloStatus battle_status = SoloStatus::Unknown;
    /// The "result" of the scene parameters.
    JsonObject sceneData;
    /// Where each kind of monster lies in its picture.
    JsonArray enemyRectData;
    std::vector<int> adjustHpBar;
    Seconds pollingTime = 5s;
    Seconds updateDelay = 5s;
    Seconds skillPopupWaitTime{};
    Seconds resultBtnDelayTime = 0.5s;
    /// How many states have been asked for, by polls, refreshes and refills.
    int statesAsked = 0;

private:
    void OnStart() override;
    Routine getSoloData();
    Routine BootSync();
    Routine autoSync();
    Routine syncStatus(bool isAction);

    /// `asked` counts the states asked for, up to the one that this answer brings.
    void TakeContext(const JsonObject& answer, int asked);
    /// Takes the state with all that follows from it: the assists, the status and any new steps.
    void TakeWholeState(const JsonObject& answer, int asked);
    /// Whether the answer has an error, which is then shown.
    bool ShowRefusal(const JsonObject& answer) const;

    /// `query`, which ends in "&" unless it is empty, goes before the battle's own.
    std::string FactUrl(std::string_view name, std::string_view query = {}) const;
    std::string RefreshUrl() const { return FactUrl("refresh_fact", RevisionQuery()); }
    std::string RevisionQuery() const { return "revision=" + Revision() + '&'; }

    std::string battle_num_and_solo_id;
};
