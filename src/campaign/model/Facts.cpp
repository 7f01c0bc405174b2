/*
 * Gives each broadcast fact the table by which JSON fills its members, and finds a member or an
 * enemy in an attack fact by id. A row takes its name from the member's spelling and its
 * conversion from the member's type, so renaming or retyping a member changes what it takes from
 * the JSON. Nested models and lists of them are filled through their own tables in turn. The
 * tables are static, so the rows outlive the call that returns them.
 */
#include "campaign/model/Facts.h"

#include "campaign/model/FieldTables.h"

namespace SingleCampaign::Structure {
namespace {

// The first match counts: among the ids 7, 4, 9 the id 4 gives 1 and 5 gives -1. The index holds
// only while the list is unchanged.
template <class Record>
int IndexOf(const std::vector<Record>& records, int id, int Record::* field)
{
    const auto found = std::ranges::find(records, id, field);
    return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

} // namespace

int SkillAttackFactInfo::FindIndexOfMembers(int memberId) const
{
    return IndexOf(members, memberId, &MemberInfo::usolo_battle_user_data_id);
}

int SkillAttackFactInfo::FindIndexOfEnemies(int enemyId) const
{
    return IndexOf(enemies, enemyId, &EnemyInfo::usolo_battle_enemy_data_id);
}

FieldTable EffectInfo::Fields() const
{
    static constexpr FieldInfo fields[] = {FIELD(attribute), FIELD(category), FIELD(members),
                                           FIELD(enemies), FIELD(level)};
    return fields;
}

FieldTable UseSkillInfo::Fields() const
{
    static constexpr FieldInfo fields[] = {FIELD(uuid),
                                           FIELD(usolo_battle_user_data_id),
                                           FIELD(sp),
                                           FIELD(uattack_gage),
                                           FIELD(usolo_battle_enemy_data_id),
                                           FIELD(usolo_battle_uattack_card_data_id)};
    return fields;
}

FieldTable SkillAttackFactInfo::Fields() const
{
    static constexpr FieldInfo fields[] = {
        FIELD(id),          FIELD(uskill_mst_id),  FIELD(attribute),       FIELD(combo),
        FIELD(buff_damage), FIELD(effects),        FIELD(enemies),         FIELD(members),
        FIELD(use_skill),   FIELD(is_finish_wave), FIELD(is_finish_stage), FIELD(wave)};
    return fields;
}

FieldTable MissAttackInfo::Fields() const
{
    // This id is a double and is taken as it comes; the one in UseSkillInfo is an int, rounded and
    // limited to the int range.
    static constexpr FieldInfo fields[] = {FIELD(uuid), FIELD(usolo_battle_user_data_id),
                                           FIELD(cause)};
    return fields;
}

FieldTable VarothAttackInfo::Fields() const
{
    static constexpr FieldInfo fields[] = {FIELD(usolo_ucard_multi_attack_mst_id), FIELD(attribute),
                                           FIELD(effect_level), FIELD(name), FIELD(enemies)};
    return fields;
}

FieldTable VarothAttackFireInfo::Fields() const
{
    // buff_damage is an int here but a double in SkillAttackFactInfo: 2.5 becomes 2 here and stays
    // 2.5 there.
    static constexpr FieldInfo fields[] = {FIELD(id),
                                           FIELD(combo),
                                           FIELD(buff_damage),
                                           FIELD(card_attacks),
                                           FIELD(enemies),
                                           FIELD(members),
                                           FIELD(varoth_attack),
                                           FIELD(wave),
                                           FIELD(is_finish_wave),
                                           FIELD(is_finish_stage)};
    return fields;
}

FieldTable VarothAttackJoinInfo::Fields() const
{
    static constexpr FieldInfo fields[] = {FIELD(id), FIELD(members), FIELD(deadline)};
    return fields;
}

FieldTable InitializeWaveInfo::Fields() const
{
    static constexpr FieldInfo fields[] = {FIELD(battle), FIELD(wave), FIELD(members),
                                           FIELD(enemies)};
    return fields;
}

FieldTable InitializeFactInfo::Fields() const
{
    // The qualified call reads the base table; a plain Fields() would call this override again.
    // Extend builds the vector once, at run time, with six rows: the two own ones, then the base's
    // four.
    static const auto fields =
        Extend(InitializeWaveInfo::Fields(), {FIELD(current_time), FIELD(new_member)});
    return fields;
}

FieldTable FinalizeWaveInfo::Fields() const
{
    static constexpr FieldInfo fields[] = {FIELD(effects), FIELD(members), FIELD(battle)};
    return fields;
}

FieldTable ContinueInfo::Fields() const
{
    // deadline is a plain number here, while in VarothAttackJoinInfo it is a date read from Unix
    // seconds.
    static constexpr FieldInfo fields[] = {FIELD(text), FIELD(can_continue), FIELD(deadline)};
    return fields;
}

FieldTable RespawnUserInfo::Fields() const
{
    static constexpr FieldInfo fields[] = {FIELD(respawn_user)};
    return fields;
}

FieldTable RoomJoinInfo::Fields() const
{
    // active_member_uuids is a list of strings, so a new list replaces the old one instead of
    // being merged.
    static constexpr FieldInfo fields[] = {FIELD(room_id), FIELD(entry_number),
                                           FIELD(active_member_uuids), FIELD(master_client_uuid)};
    return fields;
}

FieldTable DisconnectMemberInfo::Fields() const
{
    static constexpr FieldInfo fields[] = {FIELD(room_id), FIELD(uuid), FIELD(entry_number),
                                           FIELD(master_client_uuid)};
    return fields;
}

FieldTable ReflectorCauseError::Fields() const
{
    // http_status_code takes a JSON string; a bare number such as 404 leaves it as it was.
    static constexpr FieldInfo fields[] = {FIELD(user_message), FIELD(http_status_code),
                                           FIELD(error_message), FIELD(debug_error_response),
                                           FIELD(from_uuid)};
    return fields;
}

FieldTable RoomSharedStorageEnvelope::Fields() const
{
    // An object in place of the text in value throws while the field is empty.
    static constexpr FieldInfo fields[] = {FIELD(key), FIELD(version), FIELD(value)};
    return fields;
}

} // namespace SingleCampaign::Structure
