/*
 * Builds a plate with a caption, a bar and two figures around a slash, and returns handles to the
 * parts that change. Both ways to show points end in the one that takes texts, so figures and bar
 * are set together.
 */
#include "foundation/presentation/SpMeter.h"

#include "engine/data/Text.h"
#include "engine/ui/Builder.h"

SpMeter SpMeter::Build(Builder parent, const Place& place, std::string barName)
{
    const Builder meter = parent.Image("SpGauge", place, Theme::Plate);
    meter.Label("Caption", Left(44).Inset(14, 0), "SP", Theme::Caption);
    // The insets keep the bar clear of the caption on its left and the figures on its right.
    const Builder bar =
        meter.Gauge(std::move(barName), Across(20).Inset({.left = 64, .right = 146}), Theme::Sky);

    const Builder figures = meter.Child("SpNumWrapper", Right(124).Inset(14, 0));
    const TextStyle figure = Theme::Text.Sized(24);
    figures.Label("Slash", Centered(16, 36), "/", figure);
    return {.now = figures.Label("NowSp", Left(54), "0", figure.Aligned(Align::Right)),
            .max = figures.Label("MaxSp", Right(54), "0", figure.Aligned(Align::Left)),
            .bar = bar.Filled(0)};
}

void SpMeter::Show(SkillPoints points) const
{
    Show(std::to_string(points.now), std::to_string(points.max));
}

void SpMeter::Show(const std::string& sp, const std::string& spMax) const
{
    now->SetText(sp);
    max->SetText(spMax);
    // "30" of "120" fills a quarter of the bar.
    bar->SetFillAmount(Ratio(ParseInt(sp).value_or(0), ParseInt(spMax).value_or(0)));
}
