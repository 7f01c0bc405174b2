/*
 * Spreads the way to a new amount over about half a second of frames, and replaces a count still
 * running.
 */
#include "campaign/screen/CountUpLabel.h"

#include "engine/core/Time.h"
#include "engine/data/Text.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace SingleCampaign {

namespace {
constexpr Seconds kCountTime = 0.5s;
}

void CountUpLabel::CountTo(int amount)
{
    if (amount > 0) {
        // Zero does not wipe the reserve, which MainUI reads to restore an amount.
        reserve = amount;
    }
    counting.Stop();
    counting = Start(CountUp(amount));
}

void CountUpLabel::Show(int amount)
{
    counting.Stop();
    Write(amount);
}

Routine CountUpLabel::CountUp(int amount)
{
    const double frames = std::floor(Ratio(kCountTime.count(), Time::Delta().count()));
    if (frames > 0) {
        // From 0 to 110 in 25 frames the step is 5, rounded up from 4.4. A smaller amount fails
        // the loop's test at once.
        const double step = std::ceil((static_cast<double>(amount) - shown) / frames);
        while (shown + step < amount) {
            Write(ToInt(shown + step));
            co_await NextFrame();
        }
    }
    Write(amount);
}

void CountUpLabel::Write(int amount)
{
    shown = amount;
    GetObject().Get<Label>()->SetText(Grouped(amount));
}

} // namespace SingleCampaign
