#pragma once

#include "engine/core/Seconds.h"

#include <string_view>

namespace Lumbra {

/// The loop points of one sound.
struct SoundAttributeItem {
    /// Where playing starts, and where looping music jumps back to.
    Seconds offset{};
    /// How long before the clip's end the sound counts as finished.
    Seconds truncate{};

    static const SoundAttributeItem Default;
};

inline constexpr SoundAttributeItem SoundAttributeItem::Default{.offset = 0.01s, .truncate = 0.15s};

/// The downloaded table of loop points, read on first use.
class SoundAttribute {
public:
    SoundAttribute() = delete;

    /// By catalog name; the default for a sound that the table does not list.
    static SoundAttributeItem FindItem(std::string_view name);
    /// Reads the file again on the next use.
    static void Reset();
};

} // namespace Lumbra
