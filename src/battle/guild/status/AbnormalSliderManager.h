#pragma once

#include "engine/scene/Object.h"

inline namespace Engine {
class Button;
}

/// Slides the guild's status effects into view by as many rows as they fill.
class AbnormalSliderManager : public Component {
public:
    static constexpr int kEffectsPerRow = 12;
    static constexpr int kRows = 4;

    /// The handle: opens or closes the slider, unless it is moving.
    void OnClick();
    /// Takes the number of effects. An open slider grows with it, but never shrinks.
    void RefreshColumn(int count);

    /// What stands where the rising slider would cover it. For as long as the slider reaches it,
    /// it stands aside: centred at `aside`, in canvas units from the middle of the screen, and
    /// scaled by `scale`, in a place that is kept clear of the slider at its tallest.
    void AddRider(Object& rider, Vec2 aside, double scale = 1);

    Ref<Object> slider;
    Ref<Button> button;

private:
    struct Rider {
        Ref<Object> object;
        Vec2 rest;
        Vec2 restScale;
        Vec2 aside;
        double scale = 1;
    };

    void OnCreate() override { Place(0); }

    /// From 0, closed, to 1, open.
    void Place(float progress) const;
    void SetSliderY(double y) const;
    void OnCompleteSliderAndButton();

    int nowColumn = 1;
    /// The rows that the open slider shows.
    int column = 1;
    bool isShow = false;
    bool isOpen = false;
    bool isClick = false;
    std::vector<Rider> riders;
};
