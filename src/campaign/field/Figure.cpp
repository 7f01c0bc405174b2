/*
 * Drives what is seen of a figure: its HP gauge, number popups, cursor and status marks, with
 * helpers that measure what speech balloons would cover. The gauge is two bars scaled between 0
 * and 1, a front one and a trail. Each HP change first cancels catchingUp, the timer of an earlier
 * gain, which would otherwise set the front bar to an outdated ratio.
 */
#include "campaign/field/Figure.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/util/DelayUtil.h"

#include <algorithm>

namespace SingleCampaign {

namespace {

constexpr Seconds kNumberTime = 1.5s;
constexpr Seconds kTrailTime = 1s;
constexpr Color kLossColor = Color::Bytes(205, 0, 0);
constexpr Color kGainColor = Color::Bytes(88, 242, 0);

void Fill(Image& bar, float ratio)
{
    bar.GetObject().SetScale({Clamp01(ratio), 1});
}

} // namespace

Rect TextBoundsOf(const Label& label)
{
    const Object& object = label.GetObject();
    const Rect box = object.LocalRect();
    // A text 60 wide in a box 100 wide covers 20 to 80 of it; a wider text counts as the whole
    // box.
    const double width = std::min<double>(label.PreferredWidth(), box.width);
    return object.LocalToWorld().Bounds(
        {box.x + (box.width - width) / 2, box.y, static_cast<float>(width), box.height});
}

std::array<std::size_t, BalloonRoom::kCoverCount> BalloonRoom::Within(const Rect& area) const
{
    std::array<std::size_t, kCoverCount> counts{};
    for (int cover = 0; cover < kCoverCount; ++cover) {
        counts.at(cover) = std::ranges::count_if(
            parts.at(cover), [&](const Rect& part) { return !area.Intersection(part).Empty(); });
    }
    return counts;
}

void GaugeColors::ApplyTo(Image& gauge) const
{
    gauge.gradient = Gradient::Across(left, right);
}

void ValuePopup::Show(std::string_view state)
{
    SetActive(true);
    GetObject().Get<Animator>()->Play(state, 0);
    // A popup shown again within 1.5 seconds drops the earlier timer, which would hide the new
    // number too soon.
    hiding.Stop();
    hiding = Lumbra::DelayUtil::InvokeWaitDelay(*this, kNumberTime, [this] { SetActive(false); });
}

void ValuePopup::ShowColored(std::string_view color, std::string_view state)
{
    // The tag is written into the label itself, so the plain number must be set anew before each
    // call, or the tags nest.
    number->SetText(fmt::format("<color={}>{}</color>", color, number->Text()));
    Show(state);
}

void ValuePopup::ShowUnlessZero()
{
    if (!number->Text().empty() && number->Text() != "0") {
        Show();
    }
}

float Figure::ShownHp() const
{
    // During a gain this still gives the ratio from before it, as the front bar moves only when
    // the trail's second is over.
    return hpBar->GetObject().Scale().x;
}

void Figure::DropHpTo(float ratio)
{
    catchingUp.Cancel();
    Fill(*hpBar, ratio);
    TrailTo(ratio, kLossColor);
}

void Figure::RaiseHpTo(float ratio)
{
    catchingUp.Cancel();
    TrailTo(ratio, kGainColor);
    catchingUp = After(kTrailTime, [this, ratio] { Fill(*hpBar, ratio); });
}

void Figure::SetHpAtOnce(float ratio)
{
    catchingUp.Cancel();
    // A trail still in motion would go on scaling after the fill below and overwrite it.
    Tween::KillAll(hpTrail->GetObject());
    hpTrail->color = kLossColor;
    Fill(*hpBar, ratio);
    Fill(*hpTrail, ratio);
}

void Figure::TrailTo(float ratio, Color color)
{
    hpTrail->color = color;
    Tween::ScaleTo(hpTrail->GetObject(), {Clamp01(ratio), 1}, kTrailTime);
}

void Figure::ShowCursor()
{
    cursor->SetActive(true);
    cursor->Play("GvcBossTargeScale", 0);
}

bool Figure::ShowStatusMark(int statusEffect, bool shown)
{
    const auto mark = statusMarks.find(statusEffect);
    if (mark == statusMarks.end()) {
        return false;
    }
    mark->second->SetActive(shown);
    return true;
}

} // namespace SingleCampaign
