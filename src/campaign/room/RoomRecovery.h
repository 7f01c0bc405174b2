#pragma once

#include "campaign/model/Records.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace Lumbra {
class SocketClient;
}

namespace SingleCampaign {

class BehaviourController;

/// Brings the battle back after a lost connection, a pause or a reload, reports the relay's
/// errors, and leads out of the scene.
class RoomRecovery : public Tracked {
public:
    static constexpr Seconds AUTO_RELOAD_SECOND = 15s;
    /// The stored settings that keep the battle over a pause.
    static constexpr char kBattleIdKey[] = "usolo_battle_data_id";
    static constexpr char kUserIdKey[] = "usolo_battle_user_data_id";

    explicit RoomRecovery(BehaviourController& controller);

    /// For a new seat. Also begins to watch that the battle starts.
    void ListenTo(Lumbra::SocketClient& client, const Structure::BattleInfo& battle);
    void StopWatch() { watchRoutine.Stop(); }
    /// Offers at once what the watch offers when the battle does not start: reconnect or leave.
    void FailBattleStart();
    /// The battlefield stands again.
    void OnRestored();

    /// Loads the scene anew.
    void ReconnectPopup_OnReconnect();
    void Pause();
    void Resume();
    void ForceReload(int battleId);
    void TransitionResultWebPage(bool victory);
    /// The room's refusal of a request, which may have been dropped at the quest's end: that one
    /// is not logged.
    void OnTrigger_CauseError(const JsonObject& payload, bool isDropped);
    /// Takes away the alert that a refusal opened during the loading cover, unanswered.
    void CloseRefusalAlert();

private:
    void OnTrigger_Disconnect(const std::string& reason);
    Routine watchBattleStart(Structure::BattleInfo battle);
    void OfferReconnect(std::string_view failurePage);
    Routine RejoinIfStillCutOff();
    void RequestMainView(int battleId);
    void OnReloaded(const JsonObject& answer);
    /// Stops the clock and every routine of the room.
    void Halt() const;
    /// Only the first call counts.
    void Leave(std::string_view path);

    BehaviourController& room;
    RoutineHandle watchRoutine;
    Ref<Object> refusalAlert;
    bool isDisconnected = true;
    bool hasLeft = false;
    /// Whether a forced reload's battle is still to come, behind the loading sign.
    bool isReloading = false;
};

} // namespace SingleCampaign
