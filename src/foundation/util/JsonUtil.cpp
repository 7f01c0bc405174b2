/*
 * Copies the supported values of a table into a JSON object, one type test after another.
 */
#include "foundation/util/JsonUtil.h"

JsonObject
Lumbra::JsonUtil::ConvertHashtableToJsonObject(const std::map<std::string, std::any>& table)
{
    JsonObject object = JsonObject::Empty();
    for (const auto& [key, value] : table) {
        // The pointer form of `any_cast` gives null instead of throwing. It matches the exact
        // type, so an `int` does not pass for a `double`.
        if (const auto* text = std::any_cast<std::string>(&value)) {
            object.Set(key, *text);
        } else if (const auto* number = std::any_cast<double>(&value)) {
            object.Set(key, *number);
        } else if (const auto* flag = std::any_cast<bool>(&value)) {
            object.Set(key, *flag);
        }
    }
    return object;
}
