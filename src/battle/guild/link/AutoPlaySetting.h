#pragma once

#include "engine/core/Event.h"

/// Whether the guild battle plays itself. The choice is stored, and lapses half an hour after a
/// stored start that switching it on does not renew. A rule battle never plays itself.
class AutoPlaySetting {
public:
    /// Reading it is what lets it lapse.
    bool IsOn();
    void Set(bool on);

    Event<bool> OnToggleAutoPlay;
};
