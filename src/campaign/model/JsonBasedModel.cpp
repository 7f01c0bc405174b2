/*
 * Fills models from JSON and from one another by way of the table that Fields returns. Update and
 * Merge both note in fieldList what has arrived, and HasValue reads it back.
 */
#include "campaign/model/JsonBasedModel.h"

#include <algorithm>

namespace SingleCampaign::Structure {

void JsonBasedModel::Update(const JsonObject& json)
{
    const FieldTable fields = Fields();
    std::vector<std::pair<std::string_view, bool>> received;
    for (const auto& [key, value] : json) {
        const auto field = std::ranges::find(fields, key, &FieldInfo::name);
        if (field != fields.end()) {
            field->assign(*this, value);
            received.emplace_back(field->name, !value.IsNull());
        }
    }
    // Marked only after the last assign has returned: a ModelError on the way leaves fieldList as
    // it was.
    for (const auto& [name, hasValue] : received) {
        fieldList[name] = hasValue;
    }
}

void JsonBasedModel::Merge(const JsonBasedModel& base)
{
    for (const FieldInfo& field : Fields()) {
        if (base.HasField(field.name)) {
            field.copy(*this, base, base.HasValue(field.name));
            fieldList[field.name] |= base.HasValue(field.name);
        }
    }
}

bool JsonBasedModel::HasValue(std::string_view name) const
{
    const auto field = fieldList.find(name);
    return field != fieldList.end() && field->second;
}

bool JsonBasedModel::IsIdentifiedBy(const JsonObject& json) const
{
    return std::ranges::any_of(Fields(), [&](const FieldInfo& field) {
        // Rows without an identifies function are passed over, so a table with no identity row
        // gives false.
        return field.identifies && field.identifies(*this, json.Get(field.name));
    });
}

} // namespace SingleCampaign::Structure
