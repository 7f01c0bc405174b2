/*
 * Keeps the automatic play switch and its start time in the stored settings, so both outlast this
 * object. IsOn does more than read: it writes a missing start time, and an expired one is renewed
 * and the switch turned off through Set, which tells the listeners.
 */
#include "battle/guild/link/AutoPlaySetting.h"

#include "engine/core/Services.h"
#include "engine/data/StoredSettings.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/util/Timecop.h"

namespace {

constexpr char kFlagKey[] = "is_auto_play";
constexpr char kStartKey[] = "time_auto_play_start";
constexpr Seconds kPeriod = 30min;

/// "yyyy-MM-dd HH:mm:ss" in local time. Such texts are in the order of their times.
std::string Stamp(const DateTime& time)
{
    const DateTime::Fields at = time.Calendar();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", at.year, at.month, at.day, at.hour,
                       at.minute, at.second);
}

bool IsStoredOn()
{
    return Service<StoredSettings>().GetInt(kFlagKey) > 0;
}

} // namespace

bool AutoPlaySetting::IsOn()
{
    if (Lumbra::GlobalDefine::battle_type() != "gvg") {
        return false;
    }
    StoredSettings& settings = Service<StoredSettings>();
    const DateTime now = Timecop::Now();
    if (!settings.Has(kStartKey)) {
        settings.SetString(kStartKey, Stamp(now));
    } else if (settings.GetString(kStartKey) < Stamp(now + -kPeriod)) {
        // With a start of 12:00:00, a read at 12:30:00 changes nothing, while one at 12:30:01
        // begins a new period and switches off.
        settings.SetString(kStartKey, Stamp(now));
        Set(false);
    }
    return IsStoredOn();
}

void AutoPlaySetting::Set(bool on)
{
    // Listeners hear of real changes only; setting the present value again is silent.
    if (on != IsStoredOn()) {
        Service<StoredSettings>().SetInt(kFlagKey, on ? 1 : 0);
        OnToggleAutoPlay.Raise(on);
    }
}
