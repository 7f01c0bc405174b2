#pragma once

#include "engine/data/Json.h"

#include <any>
#include <map>

/// Turns loosely typed tables into JSON.
namespace Lumbra::JsonUtil {

/// A member for each `std::string`, `double` and `bool` in the table; other values are left out.
JsonObject ConvertHashtableToJsonObject(const std::map<std::string, std::any>& table);

} // namespace Lumbra::JsonUtil
