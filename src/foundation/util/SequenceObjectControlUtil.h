#pragma once

#include "engine/scene/Object.h"

#include <functional>

namespace Lumbra {

/// Acts when the animator on its object has played its current state once. The object must stay
/// shown until then.
class SequenceObjectControlUtil : public Component {
public:
    static constexpr bool kCopyable = true;

    /// The state is the one that is current on the base layer when this frame ends.
    void ActionWhenAnimationEnd(std::function<void(Object&)> action);
    void DestoryWhenAnimationEnd();

private:
    Routine ActAfterAnimation(std::function<void(Object&)> action);
};

} // namespace Lumbra
