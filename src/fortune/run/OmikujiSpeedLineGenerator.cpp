/*
 * Reads the run's speed level every frame, shows the petals from level 3 and adds batches of
 * short-lived lines at level 4. A waiting run counts as level 0.
 */
#include "fortune/run/OmikujiSpeedLineGenerator.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "fortune/run/OmikujiCollect.h"

namespace {

constexpr int kLevelOfWind = 3;
constexpr int kLevelOfLines = 4;
constexpr Seconds kInterval = 0.1s;
constexpr Seconds kLifetime = 1s;

} // namespace

void OmikujiSpeedLineGenerator::OnUpdate()
{
    const int level = Omicolle->IsWaiting() ? 0 : Omicolle->SpeedLevel();
    effBgSpeedLine->SetActive(level >= kLevelOfWind);
    // Time adds up only at the top level, since the level is tested first.
    if (level < kLevelOfLines || !Time::HasReached(passTime += Time::Delta(), kInterval)) {
        return;
    }
    // Starting again from zero drops any surplus, so a long frame still gives one batch.
    passTime = 0s;
    for (int lines = Random::Int(1, 5); lines > 0; --lines) {
        AddLine();
    }
}

void OmikujiSpeedLineGenerator::AddLine()
{
    Object& line = GetObject().AddChild("SpeedLine", effSpeedLine);
    line.SetPosition({Random::Float(), Random::Int(-8, 8) * 0.05});
    line.SetScale({Random::Float(0.8, 1.8) * 0.14, Random::Float(0.2, 1.2) * 0.04});
    line.Get<Drawable>()->color = Color::White().WithAlpha(Random::Float(0.2, 1));
    // The move and the lifetime both last 1 s, so a line vanishes as its flight ends.
    Tween::MoveBy(line, {-Random::Float(8, 12), 0}, kLifetime).With(Ease::Linear);
    line.DestroyAfter(kLifetime);
}
