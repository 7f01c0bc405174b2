#pragma once

#include "campaign/model/ActiveEnemiesInfo.h"
#include "campaign/model/ActiveMembersInfo.h"
#include "campaign/model/Facts.h"
#include "campaign/model/Progress.h"
#include "campaign/model/TargetInfo.h"
#include "foundation/platform/DataStore.h"

namespace SingleCampaign {

/// The battle's models, one of each type, and what the scene remembers beside them.
///
/// A pause, a reload and leaving empty the table while routines run on: every model may be null.
///
///     if (const auto wave = UsoloDataStore::GetModel<Structure::CurrentWaveInfo>()) { ... }
class UsoloDataStore : public Lumbra::DataStore {
public:
    static constexpr char CLIENT_SETTING_AUTO_MODE[] = "usolo.battle.auto_mode";
    static constexpr char CLIENT_SETTING_NOTIFY_BATTLE_IS_OVER_AUTO[] =
        "webview.notify.battle-is-over.auto";
    static constexpr char CLIENT_SETTING_NOTIFY_BATTLE_IS_OVER_MANUAL[] =
        "webview.notify.battle-is-over.manual";

    /// Made anew in each scene.
    static UsoloDataStore& Instance();

    /// Stores a new model in place of any other of its type.
    template <class T, class... Args>
    static std::shared_ptr<T> MakeModel(Args&&... arguments)
    {
        auto model = std::make_shared<T>(std::forward<Args>(arguments)...);
        SetModel(model);
        return model;
    }

    template <class T>
    static std::shared_ptr<T> GetOrMakeModel()
    {
        const auto model = GetModel<T>();
        return model ? model : MakeModel<T>();
    }

    /// The player's member; null when there is none.
    static std::shared_ptr<Structure::MemberInfo> Me();
    /// False without the model.
    static bool IsWaveFinished();
    static bool IsStageFinished();
    /// The wave in play, or the whole quest, is won: the room takes no skill or join for it.
    static bool IsWaveOver() { return IsWaveFinished() || IsStageFinished(); }

    static bool AutoModeIsTurnedOn();
    static void SetAutoModeIsTurnedOn(bool on);
    static bool NotifyBattleIsOverWhenAutoMode();
    static bool NotifyBattleIsOverWhenManualMode();

    void InclimentInitializeWaveCount(int waveId) { ++initializeWaveCount[waveId]; }
    int GetInitializeWaveCount(int waveId) const;

    /// How many own initialize facts this scene has applied.
    int InitializeBattleCount = 0;

private:
    std::map<int, int> initializeWaveCount;
};

} // namespace SingleCampaign
