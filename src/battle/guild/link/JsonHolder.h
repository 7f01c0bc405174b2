#pragma once

#include "battle/common/link/BattleLink.h"
#include "battle/guild/link/AutoPlaySetting.h"
#include "battle/guild/panels/GuildPanelLink.h"
#include "fortune/IFortuneLink.h"

#include <array>
#include <deque>
#include <set>

inline namespace Engine {
class Drawable;
}

class Main;
class UIBtnObjects;

namespace Lumbra {
class SocketClient;
}

/// The server link of the guild battle and the rule battle. It boots the battle, keeps the context
/// current by polling or through a relay room, sends the player's commands, and leaves at the end.
///
/// JsonHolder.cpp has the boot and the context, JsonHolderCommands.cpp what the player sends.
class JsonHolder : public BattleLink, public IGuildPanelLink, public IFortuneLink {
public:
    enum class NETWORK_MODE { MODE_HTTP, MODE_REALTIME, MODE_HTTP_TEST_SOCKET };

    /// Asks for the scene's parameters and hands them out.
    void GetScenedata() { Start(ApplySceneData()); }
    /// Shows the loading icon and refreshes.
    void ForceReload();
    void ForceResult(bool isWin) override;
    /// Leaves for the battle's page, after the banner of the result if one is given.
    Routine MoveToTopPage(std::optional<bool> result = {});

    void RequestSealInfo();
    void ResetRequestSealInfo() { sealInfo.clear(); }

    // Commands.

    /// Takes "attack" or "siege_attack".
    void AttackActionReceiver(std::string_view type);
    /// `onFinished` follows an HTTP answer, and so is never called in the realtime mode.
    void SkillActionReceiver(const std::string& skillNo, std::function<void()> onFinished = {});
    void ArtActionReceiver(const std::string& artId);
    RoutineHandle HPrecoverReceiver();
    RoutineHandle HPDeadRecoverReceiver();
    void CannonReceiver();
    /// Whether the cannon or a recovery, by its path, would be dropped if asked now: while its
    /// answer is awaited, and after it while the same address, on the same revision, waits.
    bool IsHeldBack(std::string_view command) const;
    static constexpr char kDeadRecoveryCommand[] = "recovery_siege_fact";
    /// Asks for a new hand, once until the server answers.
    RoutineHandle CardRefillCall() { return StartOnce(kRefillCommand, cardRefillFact()); }
    void vanguardChangeReceiver(const std::string& uid) override;
    RoutineHandle vanguardChangeListReceiver() override
    {
        return StartOnce(kPartyListCommand, vanguardChangeListFact());
    }
    RoutineHandle DeckChangePopupReceiver()
    {
        return StartOnce(kDeckListCommand, deckChangePopupFact());
    }
    void DeckChangeReceiver(const std::string& deckId) override
    {
        StartOnce(kDeckChangeCommand, deckChangeFact(deckId));
    }
    bool IsAwaited(std::string_view command) const override
    {
        return BattleLink::IsAwaited(command);
    }
    void NotifyToMemberReceiver();

    // Chat and log.

    void SendText(const std::string& text, AnswerHandler onComplete) override;
    bool IsPostAwaited() const override { return IsAwaited(kChatCommand); }
    void RecieveText(AnswerHandler onComplete) override;
    void GetSituation(AnswerHandler onComplete) override;

    // Fortunes.

    void OmikujicountReceiver() override { StartOnce(kFortuneCountRequest, AskFortuneCount()); }
    Routine Omikujireceiver() override;
    void OmikujiImgReceiver(const std::string& id, Object& target) override;
    bool IsBattleOver() const override { return m_bBattleFinished; }
    /// Draws a fortune if there is one; otherwise, with `toRun`, goes to collect more. Does nothing
    /// while another such check runs.
    Routine autoOmikujiFact(bool toRun);
    int fortune_num() const { return m_iFortuneNum; }
    /// Asks for the fortune info. A refusal, or an answer that is no object, calls `onFailed`.
    Routine getGuildMembers(AnswerHandler onSuccess, std::function<void()> onFailed);

    // Pictures.

    void LoadOrFindTexture(const std::string& url,
                           std::function<void(TexturePtr)> onLoaded) override;
    RoutineHandle loadSpriteRoutine(const std::string& path,
                                    std::function<void(SpritePtr)> onLoaded) override;
    void GetParticipatingCutin(const Ref<Drawable>& cutin, int cardId,
                               std::function<void()> onShown);
    void GetHeroTypeMap(const Ref<Drawable>& image, std::function<void()> onShown = {});

    bool IsAutoPlay() { return autoPlay.IsOn(); }
    /// Gives the new setting.
    bool ToggleAutoPlay();
    bool IsGvg() const;
    bool battle_finished() const { return m_bBattleFinished; }
    const std::string& GetUuid() const { return uuid; }
    /// The "battle_num" of the battle booted last.
    static std::string& BattleNumber();

    AutoPlaySetting autoPlay;
    Event<int> OnChangeFortuneNum;
    /// Added to every refresh and command, to hear more of a running art or siege.
    std::string artInfo;
    std::string siegeInfo;
    std::string scoreTitle;
    /// The jobs whose HP bars stand higher.
    std::vector<int> adjustHpBar;
    /// How long the reload button rests.
    Seconds updateDelay = 5s;
    Seconds skillPopupWaitTime{};

    // The scene.

    Ref<Main> MainClass;
    Ref<UIBtnObjects> uiObjects;
    /// These two are scaled to nothing in the realtime mode.
    Ref<Object> m_goCombo;
    Ref<Object> m_goMessage;
    Ref<Object> m_goControlBlock;
    Seconds result_delay_time = 2s;

private:
    /// Where a context comes from, which decides how much of it is taken.
    enum class Source { Poll, Refresh, Reply, DeckChange };
    using ReplyHandler = std::function<void(const JsonObject&)>;

    struct CommandRequest {
        const char* path;
        const char* afterAction;
        std::string parameters;
        /// Drops a repeat on the same revision for a moment.
        bool isCooled = false;
        /// In place of applying the reply.
        ReplyHandler onReply;
    };

    static constexpr char kRefreshRequest[] = "refresh_fact_v2";
    static constexpr Seconds POOLING_INTERVAL_LONG = 15s;
    static constexpr Seconds POOLING_INTERVAL_STANDARD = 5s;

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Routine BootSync();
    void ReadBootFlags();
    Routine ApplySceneData();
    void OpenRoom(bool usesPushes);
    Routine autoSync();
    Routine syncStatus(std::string action = {});
    /// A plain refresh, unless one is still awaited: the silent room's, a reload's and a refused
    /// command's ask the same, and one answer serves them all.
    RoutineHandle Refresh() { return StartOnce(kRefreshRequest, syncStatus()); }
    std::string RefreshUrl(std::optional<std::string> afterAction) const;
    std::string InfoSuffixes() const { return artInfo + siegeInfo + sealInfo; }
    /// Applies a command's reply; false if it was refused or unreadable.
    bool refreshFactAction(JsonObject reply);
    /// A skill's answer: its card may be dealt again, and if the skill was not taken, the hand is
    /// judged again at once by the points that were held aside for it.
    void SkillAnswered(const std::optional<std::string>& skillNo, const JsonObject& reply);
    /// Notes a request that only the room answers, and gives the number that it is awaited by.
    std::optional<int> NoteSentToRoom(const std::string& path);
    /// Until the room has answered or refused the request of that number, is lost, or is given up
    /// on when a request would be.
    Waiting UntilAnsweredByRoom(int sent);
    /// An error from the room, which stands for the oldest request that it has yet to answer.
    void RoomRefused(const JsonObject& error);
    /// Until the room has been opened and has let the player in, is lost, or would have let him
    /// in by now.
    Waiting UntilInRoom();
    void Apply(JsonObject answer, Source source);
    void Finish(std::optional<bool> result);
    void SetFortuneNum(int count);

    std::string CommandUrl(const CommandRequest& command) const;
    Routine Send(CommandRequest command);
    Routine cardRefillFact();
    Routine vanguardChangeListFact();
    Routine deckChangePopupFact();
    Routine deckChangeFact(std::string deckId);
    Routine AskFortuneCount();
    Task<JsonObject> AskFortuneInfo();
    Routine CheckFortune(bool toRun);

    /// A component of the controller's object, or of the screen's.
    template <class T>
    T& Partner() const
    {
        const Ref<T> own = PartnerObjects()[0]->Get<T>();
        return own ? *own : *PartnerObjects()[1]->Get<T>();
    }
    std::array<Object*, 2> PartnerObjects() const;

    std::string uuid;
    int gvg_data_id = 0;
    std::string sealInfo;
    JsonObject m_objBattleRule;
    NETWORK_MODE m_eNetworkMode = NETWORK_MODE::MODE_HTTP;
    std::shared_ptr<Lumbra::SocketClient> m_socketClient;
    /// The room has gone, or could not be reached.
    bool isRoomLost = false;
    /// When the room, once opened, would have let the player in if it were to.
    Seconds roomGivenUp{};
    /// Whether the room's answers to commands are heard at all.
    bool isAnsweredByRoom = false;
    struct RoomRequest {
        std::string path;
        int number;
    };
    /// The player's own requests that only the room answers, in the order sent. It answers in
    /// that order, so an error that it sends back is the first one's.
    std::deque<RoomRequest> roomAwaited;
    int roomRequestsSent = 0;
    /// Polls by a countdown that commands push back, in place of a fixed interval.
    bool m_bPoolingDelay = false;
    Seconds m_fPoolingInterval{};
    Seconds pollingTime = 5s;
    Seconds m_fRealtimeAutoRefreshIntervalTimer{};
    std::set<std::string> m_dictCooltime;
    int m_iFortuneNum = 0;
    RoutineHandle fortuneCheck;
    bool m_bBattleFinished = false;
};
