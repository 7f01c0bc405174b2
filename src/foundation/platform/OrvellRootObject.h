#pragma once

#include "engine/scene/Object.h"

namespace Orvell::Common {

/// Marks the object that outlives every scene and carries the singleton components.
class OrvellRootObject : public Component {
public:
    static constexpr char kName[] = "OrvellRootObject";

    /// Makes the object when there is none.
    static OrvellRootObject& Instance();

private:
    void OnCreate() override;
};

} // namespace Orvell::Common
