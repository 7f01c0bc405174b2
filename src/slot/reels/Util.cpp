/*
 * Wraps the engine's tweens into timers that can stand as steps, and reads number lists from text.
 */
#include "slot/reels/Util.h"

#include "engine/data/Text.h"

#include <algorithm>

namespace Kavrel::Util {

Tween Timer(const Owner& owner, Seconds duration, std::function<void()> onStart,
            std::function<void()> onComplete)
{
    const Tween timer = Tween::Timer(owner, std::max<Seconds>(duration, 0.01s));
    if (onStart) {
        timer.OnStart(owner, std::move(onStart));
    }
    if (onComplete) {
        timer.OnComplete(owner, std::move(onComplete));
    }
    return timer;
}

Tween Sequence(const Owner& owner, Seconds duration, std::function<void()> onStart,
               std::function<void()> onComplete)
{
    // The callbacks belong to the timer inside, not to the sequence around it.
    return Tween::Sequence(owner).Join(
        Timer(owner, duration, std::move(onStart), std::move(onComplete)));
}

std::vector<int> StringToInts(std::string_view text)
{
    if (text.ends_with(',')) {
        // Only one comma goes: "0,0,5," and "0,0,5" both give three numbers.
        text.remove_suffix(1);
    }
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, ",")) {
        const std::optional<int> number = ParseInt(piece);
        if (!number) {
            // Pays are looked up by position, so one bad piece drops the numbers already read as
            // well.
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace Kavrel::Util
