#pragma once

#include "engine/ui/Label.h"

namespace SingleCampaign {

/// Runs the label on its object up to an amount, and remembers the last amount above zero.
class CountUpLabel : public Component {
public:
    /// A smaller amount is shown at once.
    void CountTo(int amount);
    void Show(int amount);
    int Reserve() const { return reserve; }

private:
    Routine CountUp(int amount);
    void Write(int amount);

    int shown = 0;
    int reserve = 0;
    RoutineHandle counting;
};

} // namespace SingleCampaign
