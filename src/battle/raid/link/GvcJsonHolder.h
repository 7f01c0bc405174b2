#pragma once

#include "battle/common/link/BattleLink.h"
#include "battle/common/panels/PanelLink.h"

class GvcMain;
class GvcUIBtnObjects;

/// The raid's server link. A command only changes the server's state; the refresh that follows it
/// brings the context and the actions. The guild's action waits in `delta`.
class GvcJsonHolder : public BattleLink, public IPanelLink {
public:
    /// Refreshes, with the loading icon or without.
    void ForceReload();
    void RefreshStatus() { Start(syncStatus("")); }
    /// Loads the stage that the server is now in; `doStageTransition` has its enemies make an
    /// entry.
    void Reboot(bool doStageTransition);
    void MoveToEndingPage() const;
    /// Leaves for the raid's result page; nothing in the raid goes there by itself.
    void MoveToResultPage() const;

    void AttackActionReceiver();
    void SkillActionReceiver(const std::string& cardDataId) { Start(SkillFact(cardDataId)); }
    void ArtActionReceiver(const std::string& artId);
    /// Asks to get up after a knock-out, once until the server answers.
    RoutineHandle HPrecoverReceiver();
    /// Asks for a new hand, once until the server answers.
    RoutineHandle CardRefillCall() { return StartOnce(kRefillCommand, cardRefillFact()); }
    RoutineHandle DeckChangePopupReceiver();
    void NotifyToMemberReceiver();

    void DeckChangeReceiver(const std::string& deckId) override
    {
        StartOnce(kDeckChangeCommand, deckChangeFact(deckId));
    }
    RoutineHandle vanguardChangeListReceiver() override;
    void vanguardChangeReceiver(const std::string& uid) override;
    bool IsAwaited(std::string_view command) const override
    {
        return BattleLink::IsAwaited(command);
    }
    void SendText(const std::string& text, AnswerHandler onComplete) override;
    bool IsPostAwaited() const override { return IsAwaited(kChatCommand); }
    void RecieveText(AnswerHandler onComplete) override;
    void GetSituation(AnswerHandler onComplete) override;
    void LoadOrFindTexture(const std::string& url,
                           std::function<void(TexturePtr)> onLoaded) override;

    Ref<GvcMain> MainClass;
    Ref<GvcUIBtnObjects> uiObjects;

    /// What stays the same for a whole stage.
    JsonObject commonData;
    JsonObject deltaOfEnemy;
    /// Stays until the next stage is loaded.
    JsonObject deltaOfStage;
    /// Added to each refresh while the guild's art runs.
    std::string artInfo;
    /// The jobs whose HP bars stand higher.
    std::vector<int> adjustHpBar;
    /// How long the reload button rests.
    Seconds updateDelay = 5s;
    Seconds skillPopupWaitTime{};

private:
    enum class Wheel { Shown, Unused };
    /// How much of the screen a refresh redraws.
    enum class Redraw { All, Cards };

    void OnStart() override;

    Routine BootSync();
    Routine RebootSync(bool doStageTransition);
    /// Keeps the data of an "initialize_fact" answer. False if it has made the scene leave.
    bool TakeStage(const JsonObject& answer);
    void GetSceneData();
    bool IsFinished() const { return context.GetBoolean("is_battle_finished"); }

    std::string RefreshUrl(std::string_view afterAction) const;
    Routine autoSync();
    Task<JsonObject> RefreshAfter(std::string action);
    Routine syncStatus(std::string action);
    /// Plays a refresh's answer. False if polling is to end.
    bool Apply(const JsonObject& answer, Redraw redraw);

    std::string TargetQuery() const;
    /// Sends a command and starts its refresh; gives whether it was refused.
    Task<bool> Send(std::string path, std::string action, Wheel wheel);
    Routine SkillFact(std::string cardDataId);
    Routine cardRefillFact();
    Routine deckChangeFact(std::string deckId);
    /// The refresh after a new hand, before which `error` is shown unless it is empty.
    Routine RefreshCards(std::string action, std::string error);

    int gvc_data_id = 0;
    std::string StageCount;
    Seconds pollingTime = 5s;
    Seconds lastSyncTime{};
    RoutineHandle polling;
    RoutineHandle rebooting;
};
