#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

/// What hides a battle until it is built, and the wheel that turns while a command is on its way.
struct LoadingCover {
    /// Shows or hides all of it.
    void SetShown(bool isShown) const
    {
        OverallCover->SetActive(isShown);
        LoadingIcon->SetActive(isShown);
    }

    /// Holds the backdrop and the tip, and swallows taps.
    Ref<Object> OverallCover;
    Ref<Label> LoadingTipsText;
    /// Lets taps through.
    Ref<Object> LoadingIcon;
};
