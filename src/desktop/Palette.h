#pragma once

#include <QColor>

/// The game's colours, for what the host draws itself.
namespace Palette {

inline constexpr QColor kInk{0x1b, 0x1a, 0x1f};
inline constexpr QColor kIndigo{0x22, 0x3a, 0x5e};
inline constexpr QColor kVermilion{0xc8, 0x40, 0x2f};
inline constexpr QColor kGold{0xd4, 0xa9, 0x4e};
inline constexpr QColor kPaper{0xf1, 0xe6, 0xcf};

} // namespace Palette
