/*
 * Turns a line's step text into one row per reel, finds the symbol holders on it, and shows the
 * line. SetPaths must have filled paths before GetHoldersOnPath gives anything; both the hit check
 * and DrawPath build on those holders.
 */
#include "slot/reels/Line.h"

#include "slot/reels/CustomSlot.h"
#include "slot/reels/Util.h"

#include <algorithm>
#include <cmath>

namespace Kavrel {

namespace {

constexpr float kOffOpacity = 0.5;
constexpr Seconds kSwitchOffTime = 0.3s;

} // namespace

void Line::SetPaths(std::optional<int> offset)
{
    const SlotConfig& config = lineManager->slot->config;
    std::vector<int> steps = Util::StringToInts(_path);
    // An empty path becomes a straight line; the loop below needs at least one step.
    if (steps.empty()) {
        steps = {0};
    }
    paths.clear();
    // Paths hold indexes into all rows, hidden ones included: row 0 below one hidden row is 1.
    int current = row + offset.value_or(config.hiddenTopRows);
    int direction = 1;
    std::size_t next = 0;
    while (std::ssize(paths) < config.reelLength) {
        paths.push_back(current);
        current += steps[next] * direction;
        if (++next < steps.size()) {
            continue;
        }
        next = 0;
        // Steps "0,1" from row 1 over five reels give 1,1,2,2,2 for Stay, 1,1,2,3,4 for Continue,
        // 1,1,2,2,3 for Loop and 1,1,2,1,1 for PingPong, which walks the steps back with their
        // signs turned.
        switch (pathLoopMode) {
        case LoopMode::Stay:
            steps = {0};
            break;
        case LoopMode::Continue:
            next = steps.size() - 1;
            break;
        case LoopMode::PingPong:
            std::ranges::reverse(steps);
            direction = -direction;
            break;
        case LoopMode::Loop:
            break;
        }
    }
}

std::vector<Ref<SymbolHolder>> Line::GetHoldersOnPath() const
{
    const CustomSlot& slot = *lineManager->slot;
    std::vector<Ref<SymbolHolder>> holders;
    for (std::size_t reel = 0; reel < std::min(slot.reels.size(), paths.size()); ++reel) {
        // Checked before the row is used as an index; the short result tells the caller that the
        // path left the screen.
        if (!slot.config.isRowValid(paths[reel])) {
            break;
        }
        holders.push_back(slot.rows[paths[reel]]->holders[reel]);
    }
    return holders;
}

void Line::OnStartRound()
{
    // A new record instead of a reset one, because effects and playback may still hold the last
    // round's.
    hitInfo = std::make_shared<HitInfo>(HitInfo{.line = this});
}

void Line::SwitchLine(bool on, bool instant)
{
    // The flag still has its old value here, so the new one is passed along.
    EffectSwitchLine(on, instant);
    isLineEnabled = on;
}

void Line::EffectSwitchLine(std::optional<bool> on, bool instant)
{
    // Ends tweens on the image, such as a highlight, before its colour is set back to white.
    Tween::CompleteAll(image->GetObject());
    image->color = Color::White();
    if (on.value_or(isLineEnabled)) {
        cg->alpha = 1;
        if (!instant) {
            lineManager->slot->effects.lineSwitchEffect.Play(*this);
        }
    } else if (instant) {
        cg->alpha = kOffOpacity;
    } else {
        Tween::FadeTo(cg->GetObject(), kOffOpacity, kSwitchOffTime);
    }
}

Tween Line::DrawPath(Seconds duration, Ease ease)
{
    CustomSlot& slot = *lineManager->slot;
    const Ref<Object> trail = lineManager->GetObject().AddChild("Trail");
    const Affine toTrail = trail->LocalToWorld().Inverse();
    const auto middleOf = [&](const SymbolHolder& holder) {
        return toTrail *
               (holder.GetObject().LocalToWorld() * holder.GetObject().LocalRect().Center());
    };
    const auto holders = GetHoldersOnPath();
    for (std::size_t i = 1; i < holders.size(); ++i) {
        // Centres are taken through world space into the trail's own, since the holders have other
        // parents. Centres at (10,20) and (40,60) give a stroke 50 long, placed at (25,40).
        const Vec2 from = middleOf(*holders[i - 1]);
        const Vec2 way = middleOf(*holders[i]) - from;
        Object& stroke = trail->AddChild("Stroke", slot.skin.lineTrail);
        stroke.SetWidth(way.Length());
        stroke.SetPosition(from + way / 2);
        stroke.SetRotation(std::atan2(way.y, way.x) / Radians(1));
        stroke.GetOrAdd<Image>().color = gradientColor();
    }
    trail->Add<AlphaGroup>().alpha = 0;
    // Half the time goes to fading in and half to fading out, after which the trail removes
    // itself.
    return Tween::FadeTo(trail, 1, duration / 2)
        .With(ease)
        .PingPong()
        .OnComplete(trail, &Object::Destroy);
}

Tween Line::HighlightLineIcon(Seconds duration, Ease ease)
{
    return Tween::TintTo(image->GetObject(), gradientColor(), duration / 2).With(ease).PingPong();
}

Color Line::gradientColor() const
{
    const auto& [first, last] = lineManager->gradientColor;
    // The divisor is one more than the number of lines, so it stays above zero.
    return Lerp(first, last, Clamp01(Ratio(order, lineManager->lines.size() + 1)));
}

} // namespace Kavrel
