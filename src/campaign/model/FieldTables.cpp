/*
 * Converts JSON values by the type of the field that takes them and joins the tables of base and
 * derived models. The rows made by FIELD reach these Assign overloads through Access::Fill, and
 * lists of plain values call them for each element. Where one of them throws, it does so before
 * writing, so the field keeps its old value.
 */
#include "campaign/model/FieldTables.h"

#include "engine/core/Math.h"

#include <cmath>
#include <limits>

namespace SingleCampaign::Structure {
namespace FieldRules {

void Refuse(const JsonValue& value)
{
    throw ModelError("a field cannot take the value " + value.ToString());
}

void Assign(bool& field, const JsonValue& value)
{
    // Any number but 0 is true, so 0.5 is too.
    if (value.IsNumber()) {
        field = value.AsNumber() != 0;
    } else if (value.IsBoolean() || value.IsNull()) {
        field = value.AsBoolean();
    }
}

void Assign(double& field, const JsonValue& value)
{
    if (value.IsBoolean()) {
        Refuse(value);
    }
    if (value.IsNumber() || value.IsNull()) {
        field = value.AsNumber();
    }
}

void Assign(int& field, const JsonValue& value)
{
    // Starting from the old value lets a string or a list pass without effect: a 7 stays 7.
    double number = field;
    Assign(number, value);
    // Halves go to the even neighbour.
    number = std::nearbyint(number);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        Refuse(value);
    }
    field = ToInt(number);
}

void Assign(std::string& field, const JsonValue& value)
{
    // A filled text is kept, not refused.
    if (value.IsObject() && field.empty()) {
        Refuse(value);
    }
    if (value.IsString() || value.IsNull()) {
        field = value.AsString();
    }
}

void Assign(DateTime& field, const JsonValue& value)
{
    if (value.IsString()) {
        Refuse(value);
    }
    // Null is the zero date, 0001-01-01 00:00:00, not the Unix epoch.
    constexpr std::int64_t kZeroDate = -62'135'596'800;
    if (value.IsNull()) {
        field = DateTime::FromUnixSeconds(kZeroDate);
    } else if (value.IsNumber()) {
        field = DateTime::FromUnixSeconds(ToInt64(value.AsNumber())).ToLocalTime();
    }
}

} // namespace FieldRules

std::vector<FieldInfo> Extend(FieldTable inherited, std::vector<FieldInfo> own)
{
    own.insert(own.end(), inherited.begin(), inherited.end());
    return own;
}

} // namespace SingleCampaign::Structure
