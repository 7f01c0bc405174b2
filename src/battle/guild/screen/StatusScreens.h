#pragma once

#include "engine/scene/Object.h"

#include <array>
#include <string>

/// The boxes that lie over the fighters, in three views: points, status effects and seals.
class StatusScreens {
public:
    static constexpr int kBoxesPerSide = 5;

    enum View { Points, Abnormal, Seal };

    struct Side {
        Ref<Object> root;
        std::array<Ref<Object>, kBoxesPerSide> boxes;
    };
    struct Sheet {
        Ref<Object> root;
        Side left;
        Side right;
    };

    /// Shows the next of points, status effects and nothing; without `hasEffects`, only the points
    /// come and go.
    void Switch(bool hasEffects);
    void HideAll() const;
    void ShowRight(bool isShown) const;
    void LayOutNormal() const;
    /// The own side lies scattered over the field.
    void LayOutDead() const;

    std::array<Sheet, 3> views;

private:
    int countStatusScreen = 0;
};
