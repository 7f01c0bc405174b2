#pragma once

#include "campaign/model/UsoloDataStore.h"
#include "engine/data/Text.h"

#include <deque>
#include <map>

namespace SingleCampaign {

class AttackFacts;
class BattleTicker;
class ChatViewManager;
class DisconnectPopupManager;
class ErrorPopupManager;
class EventTimer;
class LoadingTipsText;
class RoomLink;
class RoomNotices;
class RoomRecovery;
class RoomStage;
class VarothAttackManager;
class ViewManager;

/// The controller of one battle room, through which the field and the screen reach the server.
///
/// It fetches the main view and opens the room. From there a RoomLink sends, a RoomStage follows
/// the waves, AttackFacts and RoomNotices apply the other broadcasts, a BattleTicker acts on the
/// clock, and a RoomRecovery deals with what goes wrong.
/// Their routines are all the controller's, so that a pause or a reload stops them together.
class BehaviourController : public Component {
public:
    BehaviourController();
    ~BehaviourController() override;

    /// Sends nothing for an empty slot or for lack of SP.
    void EmitSkillAttackFact(int slot);
    void EmitChatMessagePost(const std::string& message);
    /// These three abort the joint attack when it is too late for it.
    void EmitVarothAttackJoin(int slot);
    void EmitVarothAttackCpuJoin(const std::vector<int>& memberIds);
    void EmitVarothAttackFire();
    void EmitContinueFact();
    void EmitResignFact();
    /// The end of the wave has been shown.
    void EmitFinalizeWave();

    /// Shares the members' targets, with the player's set to the enemy if one is given.
    void SendSynchronizeEnemyTargetData(std::optional<int> enemyBattleDataId = {});
    /// Only the master client does.
    void SendSynchronizeObtainedItems(const Structure::ObtainedItems& items);
    static void SaveFriendTargetData(int friendUsoloDataId);

    /// Each handler is called only with a usable answer. Wrap it in `Owned`. Details of a kind are
    /// asked for one at a time: an ask for those still unanswered sends nothing, and one for others
    /// takes the place of the earlier, whose answer is then handed to nobody.
    void SendAsynchronusSkillInfo(int slot,
                                  std::function<void(const Structure::SkillDataInfo&)> handler);
    void SendAsynchronusUAttackInfo(int slot,
                                    std::function<void(const Structure::UAttackDataInfo&)> handler);
    /// The answer is in the store, as MemberDetailInfo.
    void SendAsynchonusMemberInfo(std::function<void()> handler);
    void SendAsynchonusStampList(std::function<void(const JsonArray&)> handler);

    void TransitionResultWebPage(bool victory);
    /// Rebuilds the battle from a new main view. Id 0 is the current battle, and -1 leaves.
    void ForceReload(int usolo_battle_data_id = 0);
    void SetIsResigned(bool resigned) { isResigned = resigned; }
    bool IsResigned() const { return isResigned; }
    /// The quest is won, lost, given up or out of time, so that nothing more is asked of the room.
    bool IsOver() const;
    /// The quest's failure or clear is shown. From then on neither the clock nor what acts by
    /// itself asks anything more of the room or the server. A player who has only asked to give up
    /// still acts for the room until it tells of his resignation, which shows his failure.
    void ShowsTheEnd();
    bool HasEnded() const { return hasEnded; }
    /// The quest is won, lost or out of time, whether or not its end is shown yet; a resignation
    /// that the room has not told of is not yet a loss.
    bool IsDecided() const;
    /// Once the quest is over, drops what it still awaits of the server, and once it is decided,
    /// what it awaits of the room, and takes the room's word on a refusal away: each frame, and at
    /// once where the quest is decided: when the clock's tick finds its time run out, which comes
    /// after this frame's update, when a blow wins it and when its end is shown, so that what the
    /// room brings later in the same frame finds it decided.
    void LetGoAtTheEnd();
    /// This client is the room's master and acts for it, as long as its quest has not ended.
    bool ActsForTheRoom() const;

    /// The battlefield has been set up once in this scene.
    bool IsInBattle = false;
    /// A user came during the joint attack, so a reload must follow it.
    bool IsNewMember = false;
    bool IsReachedToTimeLimit = false;
    int ongoingBattleDataId = Structure::BattleInfo::INVALID_USOLO_BATTLE_DATA_ID;
    int ongoingWaveDataId = Structure::WaveInfo::INVALID_USOLO_WAVE_DATA_ID;

    Event<> OnChangedEnemyTargetCounts;
    Event<> OnForceReload;

    Ref<ViewManager> UsoloViewManager;
    Ref<SingleCampaign::VarothAttackManager> VarothAttackManager;
    Ref<SingleCampaign::ChatViewManager> ChatViewManager;
    Ref<LoadingTipsText> TipText;
    Ref<DisconnectPopupManager> disconnectPopup;
    Ref<ErrorPopupManager> errorPopup;

private:
    friend class AttackFacts;
    friend class BattleTicker;
    friend class RoomNotices;
    friend class RoomRecovery;
    friend class RoomStage;

    void OnStart() override;
    void OnUpdate() override;
    void OnPause() override;
    void OnResume() override;
    void OnQuit() override { isApplicationQuit = true; }
    void OnDestroy() override;

    void ListenToJointAttack();
    void sendSynchronizeDuringVarothAttack(bool isDuring);
    /// Asks for "usolo_api/`name`" about this battle unless the same ask is unanswered.
    void AskOnce(std::string_view name, std::string_view query,
                 std::function<void(const JsonObject&)> handler);
    /// The answer to the oldest skill still unanswered has come.
    void OnSkillAnswered();
    /// The oldest skill still unanswered has been refused: its SP and its cool-down are given
    /// back.
    void GiveBackRefusedSkill();
    /// Whether a join can still be asked for; if not, the joint attack is aborted.
    bool ConfirmJoinIsInTime() const;
    void LoadBundles();
    void RequestFirstMainView();
    void OnReceived_MainView(const JsonObject& answer);
    void OpenRoom(const Structure::MainViewInfo& mainView);
    /// Leaves the room and empties the model table.
    void close();
    static void releaseBundles();

    std::unique_ptr<RoomLink> link;
    std::unique_ptr<RoomStage> stage;
    std::unique_ptr<AttackFacts> attacks;
    std::unique_ptr<BattleTicker> ticker;
    std::unique_ptr<RoomNotices> notices;
    std::unique_ptr<RoomRecovery> recovery;
    Ref<EventTimer> timer;
    struct UnansweredSkill {
        int slot = 0;
        int sp = 0;
    };
    /// The oldest first; none once the quest is decided.
    std::deque<UnansweredSkill> unansweredSkills;
    struct AskedDetails {
        std::string query;
        RoutineHandle ask;
    };
    /// The details last asked for, by the name of their request.
    std::map<std::string, AskedDetails, std::less<>> detailsAsked;
    /// The page's arguments, kept for a rebuild of the scene.
    std::optional<TextPairs> transitionReceivedParameter;
    bool isLoadedAssetBundlesOnMemory = false;
    /// The player has given up, or the quest has failed.
    bool isResigned = false;
    bool hasEnded = false;
    /// `IsOver` and `IsDecided` in the last frame.
    bool wasOver = false;
    bool wasDecided = false;
    bool isApplicationQuit = false;
    /// The scene is about to be loaded again, and needs its bundle for that.
    bool isRebuilding = false;
};

} // namespace SingleCampaign
