#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

#include <functional>
#include <initializer_list>
#include <span>

/// What hides a battle until it is built, and the sign that shows while a command is on its way.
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
    /// Says what it waits for, and lets taps through.
    Ref<Object> LoadingIcon;
};

/// Whether the field shows what it is meant to: its background, and each fighter in the rows of
/// slots in its soldier's frames.
bool IsFieldDrawn(std::initializer_list<std::span<const Ref<Object>>> rows);
/// Lifts the cover once `isReady` holds, but after a few seconds at the latest, so that a picture
/// that never comes does not hide the battle for good.
Routine LiftWhenReady(LoadingCover cover, std::function<bool()> isReady);
