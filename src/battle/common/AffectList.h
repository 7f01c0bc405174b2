#pragma once

#include "engine/data/Json.h"

#include <vector>

/// The entries of an action's list of those whom it touched, in the order in which the server
/// wrote them. The server sends such lists as objects keyed by place; an entry that is not an
/// object is left out.
inline std::vector<JsonObject> AffectListGenerate(const JsonObject& param)
{
    std::vector<JsonObject> entries;
    for (const JsonMember& member : param) {
        if (member.value.IsObject()) {
            entries.push_back(member.value.AsObject());
        }
    }
    return entries;
}
