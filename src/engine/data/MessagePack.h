#pragma once

#include "engine/data/Json.h"

inline namespace Engine {
/// MessagePack as a second spelling of JSON values.
namespace MessagePack {

/// Writes the older dialect that the servers read: no 8-bit string header and no binary headers.
std::string Pack(const JsonValue& value);
/// Reads either dialect; binary data becomes a text.
Result<JsonValue> Unpack(std::string_view bytes);

} // namespace MessagePack
} // namespace Engine
