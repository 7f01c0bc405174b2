#pragma once

#include "campaign/model/UsoloDataStore.h"

/// The room's models as the battlefield reads them. A pause or a reload empties the store while
/// animations go on, so each may be null at any time.
namespace SingleCampaign::FieldModels {

using MemberPtr = std::shared_ptr<Structure::MemberInfo>;
using EnemyPtr = std::shared_ptr<Structure::EnemyInfo>;

inline auto Members()
{
    return UsoloDataStore::GetModel<Structure::ActiveMembersInfo>();
}

inline auto Enemies()
{
    return UsoloDataStore::GetModel<Structure::ActiveEnemiesInfo>();
}

inline auto Battle()
{
    return UsoloDataStore::GetModel<Structure::CurrentBattleInfo>();
}

inline auto Wave()
{
    return UsoloDataStore::GetModel<Structure::CurrentWaveInfo>();
}

inline auto Targets()
{
    return UsoloDataStore::GetModel<Structure::TargetEnemyInfo>();
}

inline std::vector<MemberPtr> AllMembers()
{
    return Members() ? Members()->GetFullPlayersArray() : std::vector<MemberPtr>();
}

inline std::vector<EnemyPtr> AllEnemies()
{
    return Enemies() ? Enemies()->GetEnemiesArray() : std::vector<EnemyPtr>();
}

inline MemberPtr Member(int dataId)
{
    return Members() ? Members()->GetMemberInfoById(dataId) : nullptr;
}

inline EnemyPtr Enemy(int dataId)
{
    return Enemies() ? Enemies()->GetEnemyInfoById(dataId) : nullptr;
}

inline bool IsMe(int dataId)
{
    const MemberPtr me = UsoloDataStore::Me();
    return me && me->usolo_battle_user_data_id == dataId;
}

/// The current wave has not been set up again by a reload.
inline bool IsFirstVisitOfWave()
{
    return Wave() &&
           UsoloDataStore::Instance().GetInitializeWaveCount(Wave()->usolo_battle_wave_data_id) < 2;
}

} // namespace SingleCampaign::FieldModels

/// Short names for the status effects that figures show.
namespace SingleCampaign::StatusCode {

using Status = Structure::StatusInfo;

inline constexpr int kPoison = Status::StatusEffectCategory_POISON;
inline constexpr int kParalysis = Status::StatusEffectCategory_PARALYSIS;
inline constexpr int kBlindness = Status::StatusEffectCategory_BLINDNESS;
inline constexpr int kConfusion = Status::StatusEffectCategory_CONFUSION;
inline constexpr int kHealing = Status::StatusEffectCategory_HEALING;
inline constexpr int kDamageCut = Status::StatusEffectCategory_DAMAGEQUANTITY_DOWN;
inline constexpr int kDamageUp = Status::StatusEffectCategory_DAMAGEQUANTITY_UP;
inline constexpr int kSpeedUp = Status::StatusEffectCategory_ACTION_SPEED_UP;
inline constexpr int kSpeedDown = Status::StatusEffectCategory_ACTION_SPEED_DOWN;
inline constexpr int kSpSpeedUp = Status::StatusEffectCategory_SP_SPEED_UP;
inline constexpr int kSpSpeedDown = Status::StatusEffectCategory_SP_SPEED_DOWN;
inline constexpr int kGaugeSpeedUp = Status::StatusEffectCategory_UATTACK_GUAGE_SPEED_UP;
inline constexpr int kGaugeSpeedDown = Status::StatusEffectCategory_UATTACK_GUAGE_SPEED_DOWN;

} // namespace SingleCampaign::StatusCode
