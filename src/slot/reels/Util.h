#pragma once

#include "engine/tween/Tween.h"

namespace Kavrel::Util {

/// A step of a sequence that only takes time, and never less than a hundredth of a second.
Tween Timer(const Owner& owner, Seconds duration = {}, std::function<void()> onStart = {},
            std::function<void()> onComplete = {});
/// A sequence that holds one such timer.
Tween Sequence(const Owner& owner, Seconds duration = {}, std::function<void()> onStart = {},
               std::function<void()> onComplete = {});

/// Reads "0,1,-1", with or without a closing comma. Unreadable text gives none.
std::vector<int> StringToInts(std::string_view text);

} // namespace Kavrel::Util
