/*
 * Computes eased progress from one table of curves and finds eases by name through the same table.
 * An Ease serves as an index, first into the plain names and then into families of three forms
 * each, so the enum and the tables must keep the same order. Eased settles both ends itself, so
 * the curves need not hit 0 exactly.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <array>
#include <cmath>
#include <string>

inline namespace Engine {
namespace {

double Sine(double t)
{
    return 1 - std::cos(t * kPi / 2);
}

template <int exponent>
double Power(double t)
{
    return std::pow(t, exponent);
}

double Expo(double t)
{
    // Starts near 0.001 rather than 0; Eased supplies the exact 0.
    return std::exp2(10 * (t - 1));
}

double Circ(double t)
{
    return 1 - std::sqrt(1 - t * t);
}

double Elastic(double t)
{
    constexpr double kPeriod = 0.3;
    // The cosine is 1 at t = 1, so the growing swings end exactly there.
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

double Back(double t)
{
    constexpr double kTenPercentOvershoot = 1.70158;
    // Dips below 0 first, to about -0.088 at t = 0.5, so callers must accept progress outside 0 to
    // 1.
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

/// Arcs of a ball, each twice as wide and four times as high as the one before.
double Bounce(double t)
{
    constexpr double kWidth = 2.75;
    const double x = t * kWidth;
    double start = 0;
    double radius = 1.0 / 8;
    // Finds the arc that holds x. For t = 0.2, x is 0.55, in the arc from 0.25 to 0.75; the height
    // is 0.0625 - 0.0025 = 0.06.
    while (radius < 1 && x > start + 2 * radius) {
        start += 2 * radius;
        radius *= 2;
    }
    const double fromTop = x - start - radius;
    return radius * radius - fromTop * fromTop;
}

double Zigzag(double t)
{
    constexpr int kSwings = 5;
    // Rises to 1 at t = 0.2, falls to 0 at 0.4 and so on; an odd count of swings makes it end at
    // 1.
    return 1 - std::abs(std::fmod(t * kSwings, 2) - 1);
}

double SoftZigzag(double t)
{
    return Power<2>(Zigzag(t));
}

/// A curve in its `In` form; the other two forms are its reflections.
struct Family {
    std::string_view name;
    double (*in)(double);
};

constexpr std::array<std::string_view, 3> kPlainNames{"linear", "step", "flash"};
constexpr std::array<std::string_view, 3> kFormNames{"in", "out", "inOut"};
constexpr auto kFamilies = std::to_array<Family>({{"Sine", Sine},
                                                  {"Quad", Power<2>},
                                                  {"Cubic", Power<3>},
                                                  {"Quart", Power<4>},
                                                  {"Quint", Power<5>},
                                                  {"Expo", Expo},
                                                  {"Circ", Circ},
                                                  {"Elastic", Elastic},
                                                  {"Back", Back},
                                                  {"Bounce", Bounce},
                                                  {"Flash", SoftZigzag}});
constexpr std::size_t kEaseCount = kPlainNames.size() + kFormNames.size() * kFamilies.size();
// Catches an ease added in only one place, but not a differing order.
static_assert(kEaseCount == static_cast<std::size_t>(Ease::InOutFlash) + 1);

double Shaped(Ease ease, double t)
{
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::Step:
        return 0;
    case Ease::Flash:
        return Zigzag(t);
    default:
        break;
    }
    // OutQuad is 7, which gives 4 here: 4 / 3 picks the family Quad and 4 % 3 the form out.
    const std::size_t index = static_cast<std::size_t>(ease) - kPlainNames.size();
    const auto in = kFamilies[index / kFormNames.size()].in;
    switch (index % kFormNames.size()) {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        // Each half is the curve at half size, the second turned around: InOutQuad at 0.75 gives 1
        // - 0.25 / 2 = 0.875.
        return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::string NameOf(std::size_t index)
{
    if (index < kPlainNames.size()) {
        return std::string(kPlainNames[index]);
    }
    index -= kPlainNames.size();
    return std::string(kFormNames[index % kFormNames.size()])
        .append(kFamilies[index / kFormNames.size()].name);
}

} // namespace

float Eased(Ease ease, double t)
{
    // This is also where Step makes its jump: Shaped gives 0 until t reaches 1.
    return t > 0 && t < 1 ? static_cast<float>(Shaped(ease, t)) : Clamp01(t);
}

std::optional<Ease> ParseEase(std::string_view name)
{
    for (std::size_t index = 0; index < kEaseCount; ++index) {
        // The match is exact, case included; an unknown name gives nullopt.
        if (NameOf(index) == name) {
            return static_cast<Ease>(index);
        }
    }
    return std::nullopt;
}

} // namespace Engine
