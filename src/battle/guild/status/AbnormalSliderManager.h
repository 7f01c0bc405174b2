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

    /// What stands where the rising slider would cover it: each is lifted clear of the slider's
    /// top edge, and of the riders under it, for as long as the slider reaches that high. Add them
    /// from the lowest up.
    void AddRider(Object& rider);

    Ref<Object> slider;
    Ref<Button> button;

private:
    struct Rider {
        Ref<Object> object;
        double restY = 0;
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
