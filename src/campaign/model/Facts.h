#pragma once

#include "campaign/model/Records.h"

// What is broadcast to the room.
namespace SingleCampaign::Structure {

/// One effect of an attack fact, with the new state of those whom it reaches.
struct EffectInfo : JsonBasedModel {
    static constexpr int EffectCategory_ATTACK = 1;
    static constexpr int EffectCategory_BUFF = 2;
    static constexpr int EffectCategory_DEBUFF = 3;
    static constexpr int EffectCategory_RECOVER = 4;
    static constexpr int EffectCategory_ABNORMAL_RECOVER = 5;
    static constexpr int EffectCategory_REVIVE = 6;

    int attribute = 0;
    int category = 0;
    std::vector<MemberInfo> members;
    std::vector<EnemyInfo> enemies;
    int level = 0;

protected:
    FieldTable Fields() const override;
};

/// Who acted in an attack fact.
struct UseSkillInfo : JsonBasedModel {
    std::string uuid;
    /// 0 when no member acted.
    int usolo_battle_user_data_id = 0;
    int sp = 0;
    double uattack_gage = 0;
    int usolo_battle_enemy_data_id = 0;
    int usolo_battle_uattack_card_data_id = 0;

protected:
    FieldTable Fields() const override;
};

/// One action of a member or an enemy, or one card of a joint attack.
struct SkillAttackFactInfo : JsonBasedModel {
    /// -1 when there is none.
    int FindIndexOfMembers(int memberId) const;
    int FindIndexOfEnemies(int enemyId) const;

    /// Rises from fact to fact.
    double id = 0;
    int uskill_mst_id = 0;
    int attribute = 0;
    int combo = 0;
    double buff_damage = 0;
    std::vector<EffectInfo> effects;
    std::vector<EnemyInfo> enemies;
    std::vector<MemberInfo> members;
    UseSkillInfo use_skill;
    bool is_finish_wave = false;
    bool is_finish_stage = false;
    WaveInfo wave;

protected:
    FieldTable Fields() const override;
};

/// A member's failed action.
struct MissAttackInfo : JsonBasedModel {
    std::string uuid;
    double usolo_battle_user_data_id = 0;
    std::string cause;

protected:
    FieldTable Fields() const override;
};

/// The unison attack that closes a joint attack.
struct VarothAttackInfo : JsonBasedModel {
    int usolo_ucard_multi_attack_mst_id = 0;
    int attribute = 0;
    std::string effect_level;
    std::string name;
    std::vector<EnemyInfo> enemies;

protected:
    FieldTable Fields() const override;
};

/// The result of a joint attack.
struct VarothAttackFireInfo : JsonBasedModel {
    double id = 0;
    int combo = 0;
    int buff_damage = 0;
    std::vector<SkillAttackFactInfo> card_attacks;
    std::vector<EnemyInfo> enemies;
    std::vector<MemberInfo> members;
    /// Only the first is played.
    std::vector<VarothAttackInfo> varoth_attack;
    WaveInfo wave;
    bool is_finish_wave = false;
    bool is_finish_stage = false;

protected:
    FieldTable Fields() const override;
};

/// A joint attack that is being gathered.
struct VarothAttackJoinInfo : JsonBasedModel {
    double id = 0;
    std::vector<JoinedMemberInfo> members;
    DateTime deadline;

protected:
    FieldTable Fields() const override;
};

/// The state at the start of a wave.
struct InitializeWaveInfo : JsonBasedModel {
    BattleInfo battle;
    WaveInfo wave;
    std::vector<MemberInfo> members;
    std::vector<EnemyInfo> enemies;

protected:
    FieldTable Fields() const override;
};

/// The state of the battle, sent to all whenever a user enters.
struct InitializeFactInfo : InitializeWaveInfo {
    /// The server time.
    DateTime current_time;
    MemberInfo new_member;

protected:
    FieldTable Fields() const override;
};

/// The end of a wave.
struct FinalizeWaveInfo : JsonBasedModel {
    std::vector<EffectInfo> effects;
    std::vector<MemberInfo> members;
    BattleInfo battle;

protected:
    FieldTable Fields() const override;
};

/// The offer to go on after a fall.
struct ContinueInfo : JsonBasedModel {
    std::string text;
    bool can_continue = false;
    /// Seconds to decide in.
    double deadline = 0;

protected:
    FieldTable Fields() const override;
};

/// The members who were brought back to life.
struct RespawnUserInfo : JsonBasedModel {
    std::vector<MemberInfo> respawn_user;

protected:
    FieldTable Fields() const override;
};

/// The room after a user has joined.
struct RoomJoinInfo : JsonBasedModel {
    std::string room_id;
    int entry_number = 0;
    std::vector<std::string> active_member_uuids;
    std::string master_client_uuid;

protected:
    FieldTable Fields() const override;
};

/// A user has left the room.
struct DisconnectMemberInfo : JsonBasedModel {
    std::string room_id;
    std::string uuid;
    int entry_number = 0;
    std::string master_client_uuid;

protected:
    FieldTable Fields() const override;
};

/// An error that the relay reports.
struct ReflectorCauseError : JsonBasedModel {
    /// For a redirect, the path of the page to open.
    std::string user_message;
    std::string http_status_code;
    std::string error_message;
    std::string debug_error_response;
    std::string from_uuid;

protected:
    FieldTable Fields() const override;
};

/// A change of a key in the room's storage.
struct RoomSharedStorageEnvelope : JsonBasedModel {
    std::string key;
    int version = 0;
    /// A JSON text, whose quotes may be escaped.
    std::string value;

protected:
    FieldTable Fields() const override;
};

using VarothCardAttackFactInfo = SkillAttackFactInfo;

} // namespace SingleCampaign::Structure
