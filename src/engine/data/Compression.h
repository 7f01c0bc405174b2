#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

inline namespace Engine {

/// What `Inflate` gives at most by default: a few hostile bytes can claim all memory.
inline constexpr std::size_t kInflateLimit = std::size_t{1} << 30;

/// Raw DEFLATE, without a header or a checksum.
std::string Deflate(std::string_view bytes);
/// Fails for a stream that is damaged, cut short or holds more than `limit` bytes.
Result<std::string> Inflate(std::string_view packed, std::size_t limit = kInflateLimit);
std::uint32_t Crc32(std::string_view bytes);

} // namespace Engine
