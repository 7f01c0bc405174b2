/*
 * Derives the time from one shared `Pin`: without `activated` it is the device's time, otherwise
 * it is counted from `pinned`. `Travel` and `Return` replace the whole pin, so either one also
 * ends a freeze.
 */
#include "foundation/util/Timecop.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"

#include <optional>

namespace {

struct Pin {
    /// The device's time when the clock was set; nothing while it follows the device.
    std::optional<DateTime> activated;
    DateTime pinned;
    bool frozen = false;
};

DateTime DeviceNow()
{
    return DateTime::FromUnixMilliseconds(Time::UnixMilliseconds());
}

} // namespace

DateTime Timecop::UtcNow()
{
    const Pin& pin = Service<Pin>();
    if (!pin.activated) {
        return DeviceNow();
    }
    // Five seconds after travelling to 1000 the clock reads 1005; a frozen one still reads 1000.
    return pin.frozen ? pin.pinned : pin.pinned + (DeviceNow() - *pin.activated);
}

DateTime Timecop::Now()
{
    return UtcNow().ToLocalTime();
}

void Timecop::Freeze(std::int64_t seconds)
{
    Travel(seconds);
    // This has to follow `Travel`, which resets the flag.
    Service<Pin>().frozen = true;
}

void Timecop::Travel(std::int64_t seconds)
{
    Service<Pin>() = {.activated = DeviceNow(), .pinned = UnixTimestampToDateTime(seconds)};
}

void Timecop::Return()
{
    Service<Pin>() = {};
}

bool Timecop::IsActive()
{
    return Service<Pin>().activated.has_value();
}

bool Timecop::IsFrozen()
{
    return Service<Pin>().frozen;
}
