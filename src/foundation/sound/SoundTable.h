#pragma once

#include "engine/data/Json.h"

namespace Lumbra {

/// The entries of a downloaded sound table: those under "bgm", "se" and "voice", in that order.
/// A missing or malformed file or section has none.
std::vector<JsonMember> ReadSoundTable(std::string_view path);

} // namespace Lumbra
