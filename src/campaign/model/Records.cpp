/*
 * Lists for each record the JSON keys that it takes, and builds the main view and the treasure
 * counts. Update searches these tables for incoming keys, Merge walks them for received fields,
 * and IsIdentifiedBy looks in them for the identity row. A member without a row is out of reach of
 * all three, so a new server field needs both a member and a row of the same name. The tables have
 * to be static because a FieldTable is only a view and owns no rows.
 */
#include "campaign/model/Records.h"

#include "campaign/model/FieldTables.h"
#include "engine/data/Text.h"

namespace SingleCampaign::Structure {

FieldTable DropItemInfo::Fields() const
{
    // The id is a plain row, so IsIdentifiedBy is false for drops even when their ids are equal.
    static constexpr FieldInfo fields[] = {FIELD(id), FIELD(drop_rarity)};
    return fields;
}

FieldTable MessageInfo::Fields() const
{
    static constexpr FieldInfo fields[] = {FIELD(category), FIELD(message)};
    return fields;
}

FieldTable StatusInfo::Fields() const
{
    // The kind of effect is the identity: when a statuses array is merged, a new entry with
    // status_effect 1 updates the poison entry already there instead of standing beside it.
    static constexpr FieldInfo fields[] = {
        FIELD(IsPlayed),      IDENTITY(status_effect), FIELD(value), FIELD(valid),
        FIELD(duration_date), FIELD(start_date),       FIELD(level)};
    return fields;
}

FieldTable UattackCardInfo::Fields() const
{
    // Cards are matched by their id in the battle, so two cards with the same card_mst_id remain
    // distinct.
    static constexpr FieldInfo fields[] = {IDENTITY(usolo_battle_uattack_card_data_id),
                                           FIELD(card_mst_id),
                                           FIELD(name),
                                           FIELD(attribute),
                                           FIELD(sex),
                                           FIELD(description)};
    return fields;
}

FieldTable MemberInfo::Fields() const
{
    // Members are matched by uuid alone; uid and usolo_battle_user_data_id are plain rows. The
    // elements of statuses and uattack_cards have identities of their own, those of auto_messages
    // have none.
    static constexpr FieldInfo fields[] = {IDENTITY(uuid),
                                           FIELD(uid),
                                           FIELD(name),
                                           FIELD(role_mst_id),
                                           FIELD(role_level),
                                           FIELD(usolo_battle_user_data_id),
                                           FIELD(job_mst_id),
                                           FIELD(job_attack_effect),
                                           FIELD(max_hp),
                                           FIELD(hp),
                                           FIELD(max_sp),
                                           FIELD(sp),
                                           FIELD(sp_regain),
                                           FIELD(statuses),
                                           FIELD(uattack_gage),
                                           FIELD(uattack_cards),
                                           FIELD(auto_action_interval),
                                           FIELD(damage),
                                           FIELD(recovery_hp),
                                           FIELD(special_charactor_effect),
                                           FIELD(auto_messages)};
    return fields;
}

FieldTable JoinedMemberInfo::Fields() const
{
    // The call names MemberInfo because a plain Fields() would be virtual and lead back here. This
    // table is built at the first call, not at compile time, and then kept, since the returned
    // span has to stay valid. The uuid row comes along, so joined members are matched as members
    // are.
    static const auto fields = Extend(MemberInfo::Fields(), {FIELD(attack_card)});
    return fields;
}

FieldTable EnemyInfo::Fields() const
{
    // IsLastCardAttack has no row, so neither Update nor Merge touches the client's mark.
    static constexpr FieldInfo fields[] = {IDENTITY(usolo_battle_enemy_data_id),
                                           FIELD(usolo_enemy_mst_id),
                                           FIELD(name),
                                           FIELD(max_hp),
                                           FIELD(hp),
                                           FIELD(attribute),
                                           FIELD(is_rare),
                                           FIELD(is_boss),
                                           FIELD(is_big_boss),
                                           FIELD(img),
                                           FIELD(drop_cards),
                                           FIELD(drop_items),
                                           FIELD(drop_virtual_money),
                                           FIELD(action_interval),
                                           FIELD(drop_exp),
                                           FIELD(damage),
                                           FIELD(recovery_hp),
                                           FIELD(statuses)};
    return fields;
}

FieldTable BattleInfo::Fields() const
{
    // CurrentBattleInfo inherits this table: a Merge into it can replace virtual_money and exp,
    // but not is_finish_stage or the ceilings. The battle's drop_rarities key has no row either;
    // MainViewInfo::From reads it.
    static constexpr FieldInfo fields[] = {IDENTITY(usolo_battle_data_id),
                                           FIELD(background),
                                           FIELD(bgm),
                                           FIELD(current_combo),
                                           FIELD(buff_damage),
                                           FIELD(total_wave_num),
                                           FIELD(current_wave_num),
                                           FIELD(start_time),
                                           FIELD(limit_time),
                                           FIELD(asset_bundle_id),
                                           FIELD(virtual_money),
                                           FIELD(exp),
                                           FIELD(ws_connection_timeout),
                                           FIELD(status_update_sec),
                                           FIELD(lock_sec),
                                           FIELD(watch_wait_seconds),
                                           FIELD(watch_failure_transition_url)};
    return fields;
}

FieldTable WaveInfo::Fields() const
{
    static constexpr FieldInfo fields[] = {IDENTITY(usolo_battle_wave_data_id), FIELD(is_rare)};
    return fields;
}

FieldTable SkillInfo::Fields() const
{
    // The skills of MyUserInfo are matched by this id. SkillDataInfo has the same key as a plain
    // row and so has no identity.
    static constexpr FieldInfo fields[] = {IDENTITY(usolo_battle_skill_data_id), FIELD(sp),
                                           FIELD(action_interval), FIELD(img)};
    return fields;
}

FieldTable UsoloConfig::Fields() const
{
    static constexpr FieldInfo fields[] = {FIELD(usolo_menu_position)};
    return fields;
}

FieldTable MyUserInfo::Fields() const
{
    // Unlike in MemberInfo, uuid is a plain row here, so IsIdentifiedBy is false for the player
    // whatever the JSON holds.
    static constexpr FieldInfo fields[] = {FIELD(uuid),
                                           FIELD(uid),
                                           FIELD(usolo_battle_user_data_id),
                                           FIELD(action_interval),
                                           FIELD(exp_bonus),
                                           FIELD(skills),
                                           FIELD(usolo_config),
                                           FIELD(preset_messages)};
    return fields;
}

FieldTable MainViewInfo::Fields() const
{
    // DropObjectCounts has no row: a view made by Read alone leaves it empty, and only From fills
    // it.
    static constexpr FieldInfo fields[] = {FIELD(user), FIELD(battle)};
    return fields;
}

FieldTable SkillDataInfo::Fields() const
{
    static constexpr FieldInfo fields[] = {FIELD(usolo_battle_skill_data_id), FIELD(name),
                                           FIELD(note), FIELD(sp), FIELD(action_interval)};
    return fields;
}

FieldTable MemberDetail::Fields() const
{
    static constexpr FieldInfo fields[] = {FIELD(hp),
                                           FIELD(sp),
                                           FIELD(uuid),
                                           FIELD(name),
                                           FIELD(usolo_battle_user_data_id),
                                           FIELD(attack),
                                           FIELD(defense),
                                           FIELD(statuses)};
    return fields;
}

FieldTable MemberDetailInfo::Fields() const
{
    static constexpr FieldInfo fields[] = {FIELD(members)};
    return fields;
}

FieldTable ObtainedItems::Fields() const
{
    static constexpr FieldInfo fields[] = {FIELD(num_bronze_treasure), FIELD(num_silver_treasure),
                                           FIELD(num_gold_treasure)};
    return fields;
}

MainViewInfo MainViewInfo::From(const JsonObject& json)
{
    // Checked before reading because Update passes over absent keys without complaint, and the
    // view would come out with a default user or battle.
    if (!json.GetObject("user") || !json.GetObject("battle")) {
        throw ModelError("the main view lacks its user or its battle");
    }
    auto view = Read<MainViewInfo>(json);
    // Rarities are JSON keys and so arrive as text: {"2": 5, "3": null, "x": 1} gives 5 for rarity
    // 2 and 0 for rarity 3, while "x" is dropped because it is no number.
    for (const auto& [key, count] : json.GetObject("battle").GetObject("drop_rarities")) {
        if (const auto rarity = ParseDouble(key)) {
            view.DropObjectCounts[*rarity] = count.IsNumber() ? count.AsNumber() : 0;
        }
    }
    return view;
}

// Sets the numbers without marking them as received: HasField stays false for all three, so a
// Merge from such an object copies nothing.
ObtainedItems::ObtainedItems(int bronze, int silver, int gold)
    : num_bronze_treasure(bronze), num_silver_treasure(silver), num_gold_treasure(gold)
{
}

bool ObtainedItems::IsSameAs(const ObtainedItems& other) const
{
    // Compares the counts alone; whether they came from JSON, from the constructor or from the
    // defaults makes no difference.
    return num_bronze_treasure == other.num_bronze_treasure &&
           num_silver_treasure == other.num_silver_treasure &&
           num_gold_treasure == other.num_gold_treasure;
}

std::string ObtainedItems::ToString() const
{
    // The keys have to equal the row names in Fields, or Update could not read the text back. All
    // three are written, even those that are 0 or were never received.
    const JsonObject counts{{"num_bronze_treasure", num_bronze_treasure},
                            {"num_silver_treasure", num_silver_treasure},
                            {"num_gold_treasure", num_gold_treasure}};
    return counts.ToString();
}

} // namespace SingleCampaign::Structure
