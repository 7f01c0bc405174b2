#pragma once

#include "engine/scene/Object.h"
#include "tutorial/talk/NewDirivuvTutorialTalkData.h"

#include <map>

namespace Tutorial {

/// Shades the screen but for the part that a talk line points at, and lets only that be tapped.
class Spotlight : public Component {
public:
    // The orders within the Interface layer.
    static constexpr int kShadeOrder = 200;
    static constexpr int kFrontOrder = 210;

    struct Target {
        /// Where the marker and the button go.
        Ref<Object> place;
        Ref<Object> marker;
        /// Without one, the whole screen can be tapped.
        Ref<Object> button;
        /// What is brought in front of the shade.
        std::vector<Ref<Object>> front;
    };

    void PointAt(Focus focus);
    /// Puts back whatever has been brought in front.
    void focusFrontReplaceRelease();

    Ref<Object> imgFocus;
    Ref<Object> screenButton;
    /// Says that a tap anywhere goes on, so it is put away while only the part pointed at takes it.
    Ref<Object> hint;
    std::map<Focus, Target> targets;

private:
    std::vector<Ref<Component>> frontGroups;
};

} // namespace Tutorial
