#pragma once

#include "campaign/model/Facts.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Lumbra {
class SocketClient;
}

namespace SingleCampaign {

class BehaviourController;

enum class EStageStatus { InInitialize, InBattle, BattleFinish };

/// The course of the battle: the initialize fact that follows a join, and the end and the start of
/// each wave.
class RoomStage : public Tracked {
public:
    explicit RoomStage(BehaviourController& controller) : room(controller) {}

    EStageStatus Status() const { return battleStageStatus; }

    /// For a new seat.
    void ListenTo(Lumbra::SocketClient& client);
    void RequestInitializeFact();
    void EmitFinalizeWave();

private:
    using Uuid = const std::string&;

    Routine initializeFact(std::string sender, JsonObject payload);
    void StoreInitializeFact(const Structure::InitializeFactInfo& fact, bool isOwn);
    void EnterBattle(const Structure::InitializeFactInfo& fact);
    void ListenInBattle();
    void OnFinishIntroAnimation() const;
    void WelcomeNewMember(const Structure::MemberInfo& member) const;

    void OnTrigger_FinalizeWave(Uuid sender, const JsonObject& payload);
    void OnTrigger_InitializeWaveFact(Uuid sender, const JsonObject& payload);
    void EmitInitializeWave();
    void BeginAfterEntrance(const std::vector<Structure::EnemyInfo>& enemies);

    BehaviourController& room;
    EStageStatus battleStageStatus = EStageStatus::InInitialize;
    /// The seat, until its battle broadcasts are listened to.
    Ref<Lumbra::SocketClient> freshSeat;
};

} // namespace SingleCampaign
