#pragma once

#include "engine/scene/Object.h"

#include <array>

/// Lists the screen sizes, in pixels, that have a notch or a bar for the scene to keep clear of.
class SafeAreaRequireSize : public Component {
public:
    std::vector<Vec2> size_list_android;
};

/// On a listed screen, moves its element clear of the top or bottom reserve; then removes itself.
class SafeAreaBounds : public Component {
public:
    /// Whether the scene lists this screen.
    static bool GetFlag();

    /// Downwards for an element at the top, upwards for one at the bottom.
    Vec2 offset;
    float safearea_top = 0;
    float safearea_bottom = 0;

protected:
    void OnCreate() override;
    virtual void Adjust();
    /// The offset, with y replaced by `reserve * factor + gap` where its side has a reserve.
    Vec2 Shift(float factor, float gap) const;
};

/// Moves by a fifth more than the reserve, and needs no rectangle.
class SafeAreaBoundsLocalPosition : public SafeAreaBounds {
    void Adjust() override;
};

/// Adds the offset to the scale.
class SafeAreaBoundsLocalScale : public SafeAreaBounds {
    void Adjust() override;
};

/// Moves the four edges of its element, each upwards or rightwards.
class SafeAreaBoundsAnchorPoint : public SafeAreaBounds {
public:
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;

private:
    void Adjust() override;
};

/// Gives its element one of two saved layouts: the normal one, or the one for a listed screen.
class AdjustRectLayout : public SafeAreaBounds {
public:
    enum Layout { Normal, SafeArea };

    struct RTData {
        float localRotation = 0;
        Vec2 localScale{1, 1};
        Anchoring anchoring;
    };

    void SaveRectLayout(int index);
    void ApplyRectLayout(int index) const { ApplyRectLayout(index, GetObject()); }
    void ApplyRectLayout(int index, Object& target) const;
    static void ApplyRectLayout(Object& destination, const Object& source);
    /// Makes a stretched safe-area layout the normal one, spanning the safe area's height.
    void ApplySafeAreaSize();

    std::array<RTData, 2> rtData;

private:
    void OnCreate() override;
};
