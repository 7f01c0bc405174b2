/*
 * Answers common questions about the battle from the stored models and the client's settings. The
 * model queries give null or false while their model is absent, so they can be asked before a
 * battle is set up.
 */
#include "campaign/model/UsoloDataStore.h"

#include "engine/core/Services.h"
#include "engine/data/StoredSettings.h"
#include "engine/scene/Object.h"

namespace SingleCampaign {
namespace {

using namespace Structure;

/// The settings page writes these as texts.
bool IsSwitchedOn(std::string_view key)
{
    // An absent key counts as off, and a present one as on unless its text is exactly "0"; even
    // "false" is on.
    const StoredSettings& settings = Service<StoredSettings>();
    return settings.Has(key) && settings.GetString(key) != "0";
}

} // namespace

UsoloDataStore& UsoloDataStore::Instance()
{
    // A reference to the service's slot, not a copy, so that a newly made store is kept for later
    // calls.
    auto& instance = Service<Ref<UsoloDataStore>>();
    if (!instance) {
        instance = Instantiate("dataStoreObject").Add<UsoloDataStore>();
    }
    return *instance;
}

std::shared_ptr<MemberInfo> UsoloDataStore::Me()
{
    const auto members = GetModel<ActiveMembersInfo>();
    return members ? members->me : nullptr;
}

bool UsoloDataStore::IsWaveFinished()
{
    const auto wave = GetModel<CurrentWaveInfo>();
    return wave && wave->is_finish_wave;
}

bool UsoloDataStore::IsStageFinished()
{
    // False can also mean that no battle is stored, so it does not prove that one is running.
    const auto battle = GetModel<CurrentBattleInfo>();
    return battle && battle->is_finish_stage;
}

bool UsoloDataStore::AutoModeIsTurnedOn()
{
    // Kept as an integer, unlike the notification settings, which are texts; reader and writer
    // have to agree on this.
    return Service<StoredSettings>().GetInt(CLIENT_SETTING_AUTO_MODE) != 0;
}

void UsoloDataStore::SetAutoModeIsTurnedOn(bool on)
{
    Service<StoredSettings>().SetInt(CLIENT_SETTING_AUTO_MODE, on ? 1 : 0);
}

bool UsoloDataStore::NotifyBattleIsOverWhenAutoMode()
{
    return IsSwitchedOn(CLIENT_SETTING_NOTIFY_BATTLE_IS_OVER_AUTO);
}

bool UsoloDataStore::NotifyBattleIsOverWhenManualMode()
{
    return IsSwitchedOn(CLIENT_SETTING_NOTIFY_BATTLE_IS_OVER_MANUAL);
}

int UsoloDataStore::GetInitializeWaveCount(int waveId) const
{
    const auto count = initializeWaveCount.find(waveId);
    return count == initializeWaveCount.end() ? 0 : count->second;
}

} // namespace SingleCampaign
