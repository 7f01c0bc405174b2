#pragma once

#include "battle/common/link/BattleLink.h"
#include "battle/common/panels/PanelLink.h"
#include "fortune/IFortuneLink.h"

#include <vector>

class OmikujiManager;
class PVBtnReceiver;
class PVMain;

/// The duel's server link. A command only changes the server's state; the refresh that follows it
/// brings the new context and the action.
class PVJsonHolder : public BattleLink, public IFortuneLink {
public:
    void GetScenedata() { Start(sceneDataReceiver()); }
    /// Shows the loading icon and refreshes.
    void ForceReload();

    /// Takes "attack" or "siege_attack".
    void AttackActionReceiver(std::string_view type);
    void SkillActionReceiver(const std::string& skillNo) { Start(SkillFact(skillNo)); }
    void ArtActionReceiver(const std::string& artId);
    /// Asks for a new hand, once until the server answers.
    RoutineHandle CardRefillCall() { return StartOnce(kRefillCommand, cardRefillFact()); }
    void HPrecoverReceiver();
    void HPDeadRecoverReceiver();
    void CannonReceiver();
    void NotifyToMemberReceiver();

    void SendText(const std::string& text, PostHandler onChat);
    void RecieveText(AnswerHandler onChat);
    void GetSituation(AnswerHandler onHistory);

    void OmikujicountReceiver() override { StartOnce(kFortuneCountRequest, omikujiCountFact()); }
    Routine Omikujireceiver() override;
    void OmikujiImgReceiver(const std::string& id, Object& target) override;
    bool IsBattleOver() const override { return context.GetBoolean("is_battle_finished"); }

    Ref<PVMain> MainClass;
    Ref<PVBtnReceiver> uiManager;
    Ref<OmikujiManager> fortunePanel;

    /// The jobs whose HP bars stand higher.
    std::vector<int> adjustHpBar;
    /// How long the reload button rests.
    Seconds updateDelay = 5s;
    Seconds skillPopupWaitTime{};

private:
    enum class Wheel { Shown, Unused };
    /// What an answer without an action does to the one that is pending.
    enum class Pending { Cleared, Kept };

    void OnStart() override;

    Routine BootSync();
    Routine sceneDataReceiver();
    Routine autoSync();
    Routine syncStatus(bool isAction);
    /// Takes a refresh's context and action. False if the answer has made the scene leave.
    bool Take(const JsonObject& answer, Pending pending);

    /// Shows a refusal, and says whether there was one.
    bool ShowRefusal(const JsonObject& answer) const;
    /// Sends a command and starts the refresh; gives whether it was refused.
    Task<bool> Send(std::string url, Wheel wheel);
    Routine SkillFact(std::string skillNo);
    Routine cardRefillFact();
    Routine omikujiCountFact();

    Seconds pollingTime = 5s;
};
