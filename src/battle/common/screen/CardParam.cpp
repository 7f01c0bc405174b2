/*
 * Flattens one deck entry into a card, and a chosen card into the values that the skill pop-up
 * shows and the skill request sends. Attribute and cost are read once, from the entry, and handed
 * on; the name, note and range stay in the card's JSON until a holder is made.
 */
#include "battle/common/screen/CardParam.h"

#include "engine/data/Text.h"
#include "foundation/util/StringUtil.h"

CardParam CardParam::Read(const JsonObject& entry)
{
    const JsonObject skill = entry.GetObject("skill");
    // The ids arrive as numbers but are kept as text, the form in which the hand takes them.
    return {.cardMstId = NumberText(entry.Get("card_mst_id").AsNumber()),
            .cardDataId = NumberText(entry.Get("card_data_id").AsNumber()),
            .attribute = entry.GetInt("attribute"),
            .skillData = skill,
            .cardCost = skill.GetInt("sp"),
            .isFinalEvol = entry.GetBoolean("is_final_evol")};
}

SkillParamHolder SkillParamHolder::Of(const CardParam& card)
{
    const JsonObject& skill = card.skillData;
    return {.skillMstId = card.cardMstId,
            .skillDataId = card.cardDataId,
            .skillCategory = skill.GetInt("skill_category"),
            .attribute = card.attribute,
            .skillName = skill.GetString("skill_name"),
            .skillNote = StringUtil::StripJsonMetaChars(skill.GetString("skill_note")),
            .skillRange = skill.GetString("skill_type_label"),
            .skillImg = skill.GetInt("skill_img"),
            .skillCost = card.cardCost};
}
