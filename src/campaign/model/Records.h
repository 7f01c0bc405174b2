#pragma once

#include "campaign/model/JsonBasedModel.h"
#include "foundation/util/DateTime.h"

// The members, the enemies and the battle as the server describes them.
namespace SingleCampaign::Structure {

/// Numbers of drops by their rarity.
using DropCounts = std::map<double, double>;

/// A card or an item that an enemy drops.
struct DropItemInfo : JsonBasedModel {
    std::string id;
    double drop_rarity = 0;

protected:
    FieldTable Fields() const override;
};

/// A preset or an automatic chat message.
struct MessageInfo : JsonBasedModel {
    /// For an automatic message, one of EAutoMessageCategories.
    double category = 0;
    std::string message;

protected:
    FieldTable Fields() const override;
};

/// One status effect on a member or an enemy.
struct StatusInfo : JsonBasedModel {
    static constexpr int StatusEffectCategory_POISON = 1;
    static constexpr int StatusEffectCategory_PARALYSIS = 2;
    static constexpr int StatusEffectCategory_BLINDNESS = 3;
    static constexpr int StatusEffectCategory_CONFUSION = 4;
    static constexpr int StatusEffectCategory_HEALING = 5;
    static constexpr int StatusEffectCategory_DAMAGEQUANTITY_DOWN = 6;
    static constexpr int StatusEffectCategory_DAMAGEQUANTITY_UP = 7;
    static constexpr int StatusEffectCategory_ACTION_SPEED_UP = 20;
    static constexpr int StatusEffectCategory_ACTION_SPEED_DOWN = 21;
    static constexpr int StatusEffectCategory_SP_SPEED_UP = 30;
    static constexpr int StatusEffectCategory_SP_SPEED_DOWN = 31;
    static constexpr int StatusEffectCategory_UATTACK_GUAGE_SPEED_UP = 40;
    static constexpr int StatusEffectCategory_UATTACK_GUAGE_SPEED_DOWN = 41;
    static constexpr int StatusEffectCategory_ATTACK_BUFF = 50;
    static constexpr int StatusEffectCategory_ATTACK_DEBUFF = 51;
    static constexpr int StatusEffectCategory_DEFENCE_BUFF = 60;
    static constexpr int StatusEffectCategory_DEFENCE_DEBUFF = 62;

    /// Set by the client once the effect has been presented.
    bool IsPlayed = false;
    int status_effect = 0;
    double value = 0;
    /// False when the server withdraws the effect.
    bool valid = false;
    /// When it ends.
    DateTime duration_date;
    DateTime start_date;
    int level = 0;

protected:
    FieldTable Fields() const override;
};

/// One of a member's joint-attack cards.
struct UattackCardInfo : JsonBasedModel {
    int usolo_battle_uattack_card_data_id = 0;
    int card_mst_id = 0;
    std::string name;
    int attribute = 0;
    int sex = 0;
    std::string description;

protected:
    FieldTable Fields() const override;
};

/// One member of the room: a user or a CPU ally.
struct MemberInfo : JsonBasedModel {
    std::string uuid;
    int uid = 0;
    std::string name;
    int role_mst_id = 0;
    int role_level = 0;
    int usolo_battle_user_data_id = 0;
    int job_mst_id = 0;
    int job_attack_effect = 0;
    int max_hp = 0;
    int hp = 0;
    int max_sp = 0;
    int sp = 0;
    /// SP a second.
    double sp_regain = 0;
    std::vector<StatusInfo> statuses;
    /// Ready at 100.
    double uattack_gage = 0;
    std::vector<UattackCardInfo> uattack_cards;
    int auto_action_interval = 0;
    /// These two tell what the fact that carries this record did.
    int damage = 0;
    double recovery_hp = 0;
    int special_charactor_effect = 0;
    std::vector<MessageInfo> auto_messages;

protected:
    FieldTable Fields() const override;
};

/// A member who has joined the joint attack.
struct JoinedMemberInfo : MemberInfo {
    /// The master id of the member's card, as text.
    std::string attack_card;

protected:
    FieldTable Fields() const override;
};

/// One enemy of the wave.
struct EnemyInfo : JsonBasedModel {
    int usolo_battle_enemy_data_id = 0;
    int usolo_enemy_mst_id = 0;
    std::string name;
    int max_hp = 0;
    int hp = 0;
    int attribute = 0;
    bool is_rare = false;
    bool is_boss = false;
    bool is_big_boss = false;
    std::string img;
    std::vector<DropItemInfo> drop_cards;
    std::vector<DropItemInfo> drop_items;
    int drop_virtual_money = 0;
    double action_interval = 0;
    double drop_exp = 0;
    /// These two tell what the fact that carries this record did.
    int damage = 0;
    double recovery_hp = 0;
    std::vector<StatusInfo> statuses;
    /// Set by the client on the enemies of a joint attack's last card.
    bool IsLastCardAttack = false;

protected:
    FieldTable Fields() const override;
};

/// The battle as a whole.
struct BattleInfo : JsonBasedModel {
    static constexpr int INVALID_USOLO_BATTLE_DATA_ID = -1;

    /// Also the name of the relay's room.
    int usolo_battle_data_id = 0;
    std::string background;
    std::string bgm;
    int current_combo = 0;
    double buff_damage = 0;
    int total_wave_num = 0;
    int current_wave_num = 0;
    DateTime start_time;
    DateTime limit_time;
    int asset_bundle_id = 0;
    int virtual_money = 0;
    int exp = 0;
    double ws_connection_timeout = 0;
    /// The period of poison and regeneration.
    double status_update_sec = 0;
    /// How long a newcomer waits for the joint attack that is under way.
    double lock_sec = 0;
    /// How long the battle may take to start, if more than 0.
    double watch_wait_seconds = 0;
    std::string watch_failure_transition_url;

protected:
    FieldTable Fields() const override;
};

/// One wave of enemies.
struct WaveInfo : JsonBasedModel {
    static constexpr int INVALID_USOLO_WAVE_DATA_ID = -1;

    int usolo_battle_wave_data_id = 0;
    bool is_rare = false;

protected:
    FieldTable Fields() const override;
};

/// One of the player's skills.
struct SkillInfo : JsonBasedModel {
    int usolo_battle_skill_data_id = 0;
    int sp = 0;
    /// The cool-down in seconds.
    double action_interval = 0;
    std::string img;

protected:
    FieldTable Fields() const override;
};

/// The player's display settings.
struct UsoloConfig : JsonBasedModel {
    double usolo_menu_position = 0;

protected:
    FieldTable Fields() const override;
};

/// The player.
struct MyUserInfo : JsonBasedModel {
    std::string uuid;
    int uid = 0;
    int usolo_battle_user_data_id = 0;
    double action_interval = 0;
    double exp_bonus = 0;
    std::vector<SkillInfo> skills;
    UsoloConfig usolo_config;
    std::vector<MessageInfo> preset_messages;

protected:
    FieldTable Fields() const override;
};

/// What the server tells a client before it enters the room.
struct MainViewInfo : JsonBasedModel {
    /// Throws ModelError for an answer without a user or a battle.
    static MainViewInfo From(const JsonObject& json);

    MyUserInfo user;
    BattleInfo battle;
    /// The drops already obtained.
    DropCounts DropObjectCounts;

protected:
    FieldTable Fields() const override;
};

/// A skill's details.
struct SkillDataInfo : JsonBasedModel {
    double usolo_battle_skill_data_id = 0;
    std::string name;
    std::string note;
    double sp = 0;
    double action_interval = 0;

protected:
    FieldTable Fields() const override;
};

/// One member in the info panel.
struct MemberDetail : JsonBasedModel {
    double hp = 0;
    double sp = 0;
    std::string uuid;
    std::string name;
    int usolo_battle_user_data_id = 0;
    double attack = 0;
    double defense = 0;
    std::vector<StatusInfo> statuses;

protected:
    FieldTable Fields() const override;
};

/// The members in the info panel.
struct MemberDetailInfo : JsonBasedModel {
    std::vector<MemberDetail> members;

protected:
    FieldTable Fields() const override;
};

/// The room's treasure counts.
struct ObtainedItems : JsonBasedModel {
    static constexpr char STORAGE_KEY_NAME[] = "obtained_items";

    ObtainedItems() = default;
    ObtainedItems(int bronze, int silver, int gold);

    bool IsSameAs(const ObtainedItems& other) const;
    /// The JSON text that is shared with the room.
    std::string ToString() const;

    int num_bronze_treasure = 0;
    int num_silver_treasure = 0;
    int num_gold_treasure = 0;

protected:
    FieldTable Fields() const override;
};

using DropCardInfo = DropItemInfo;
using UAttackDataInfo = UattackCardInfo;
using VarothCardAttackEnemyInfo = EnemyInfo;

/// A member and the card with which it lines up in a joint attack.
struct BushinKyogekiMemberAlignInfo {
    MemberInfo user;
    UattackCardInfo card;
};

} // namespace SingleCampaign::Structure
