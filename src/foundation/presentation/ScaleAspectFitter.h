#pragma once

#include "engine/scene/Object.h"

/// How to scale and move some objects on screens wider or narrower than a threshold.
struct ScaleAspectFitSetting {
    enum class Operator { GreaterThan, LessThan };

    bool Match(float width, float height) const;

    Operator comparison = Operator::GreaterThan;
    /// Width over height.
    float aspectRatio = 0;
    float stretch = 1;
    Vec2 translate;
    bool breakIfMatched = false;
    std::vector<Ref<Object>> objects;
};

/// Applies, once at start, each of its settings that matches the screen.
class ScaleAspectFitter : public Component {
public:
    void Fit();

    std::vector<ScaleAspectFitSetting> settings;

private:
    void OnStart() override { Fit(); }
};
