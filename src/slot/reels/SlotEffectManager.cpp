/*
 * Builds the tweens for hits, line switches, transitions and the intro out of adjustable settings.
 * The hit effects and IlluminateLines hand their tween back, so the caller decides what waits for
 * it. The intro queues its own as slot events, while line switches and transitions just start
 * theirs. In the hit effects, a scale of one or a rotation of zero means that this part is left
 * out.
 */
#include "slot/reels/SlotEffectManager.h"

#include "slot/reels/CustomSlot.h"
#include "slot/reels/Util.h"

#include <algorithm>

namespace Kavrel {

namespace {

constexpr Vec2 kUnscaled{1, 1};
constexpr int kIntroFlashes = 10;

} // namespace

Tween SlotEffectManager::SymbolHitEffect::Play(SymbolHolder& holder, int position) const
{
    CustomSlot& slot = *holder.reel->slot;
    const Tween sequence = Util::Sequence(holder);
    if (slot.effects.changeParentOfHitSymbol) {
        const auto moveUnder = [&holder](Object& parent) {
            return [&holder, &parent] {
                holder.GetObject().SetParent(parent, Object::Pose::KeepWorld);
            };
        };
        // The move lasts only as long as the tween: the holder goes under the slot at the start
        // and back under its reel on completion, and keeps its world pose so that it does not
        // jump.
        sequence.OnStart(holder, moveUnder(slot.GetObject()));
        sequence.OnComplete(holder, moveUnder(holder.reel->GetObject()));
    }
    Object& picture = holder.image->GetObject();
    if (scale != kUnscaled) {
        sequence.Join(Tween::ScaleTo(picture, scale, duration * 0.35).With(scaleEase).PingPong());
    }
    if (rotation != 0) {
        sequence.Join(Tween::RotateBy(picture, rotation, duration * 0.6).With(rotationEase));
    }
    // Only holders that scale or turn are staggered: with a delay of 0.1s, position 2 waits 0.2s.
    // A border alone gets no such wait.
    if (scale != kUnscaled || rotation != 0) {
        sequence.After(delay * position);
    }
    return sequence.Join(holder.HighlightBorder(duration));
}

Tween SlotEffectManager::LineHitEffect::Play(Line& line, Seconds duration) const
{
    const Tween sequence = Util::Sequence(line);
    if (iconScale != kUnscaled) {
        sequence.Join(Tween::ScaleTo(line.GetObject(), iconScale, duration / 2)
                          .With(iconScaleEase)
                          .PingPong());
    }
    sequence.Join(line.HighlightLineIcon(duration, iconColorEase));
    if (drawLine) {
        sequence.Join(line.DrawPath(duration, pathColorEase));
    }
    return sequence;
}

void SlotEffectManager::LineSwitchEffect::Play(Line& line) const
{
    line.HighlightLineIcon(iconDuration, iconColorEase);
    line.DrawPath(pathDuration, pathColorEase);
}

void SlotEffectManager::EffectTransition::Play(CustomSlot& slot, Way way,
                                               const std::function<void()>& completion) const
{
    // Completion runs here too, so that the caller can go on whether or not anything is shown.
    if (slot.debug.skipIntro || disableTransition) {
        completion();
        return;
    }
    const bool isOut = way == Way::Out;
    Object& object = target ? *target : slot.GetObject();
    // The starting look is set at once, because the tweens may wait first; otherwise a machine on
    // its way in could be seen in full during `wait`.
    object.GetOrAdd<AlphaGroup>().alpha = isOut ? 1 : fade;
    object.SetScale(isOut ? kUnscaled : scale);
    Tween::FadeTo(object, isOut ? fade : 1, duration).With(fadeEase).After(wait);
    Tween::ScaleTo(object, isOut ? scale : kUnscaled, duration).With(scaleEase).After(wait);
    if (rotation != 0) {
        Tween::RotateBy(object, rotation, duration).With(rotationEase).After(wait);
    }
    Util::Timer(slot, duration + wait, {}, completion);
}

void SlotEffectManager::IntroEffect::Play(CustomSlot& slot)
{
    // The exchange stands before `playOnlyOnce`, so a play is recorded even while repeats are
    // allowed. With no intro type it is not reached, and nothing is recorded.
    if (introType == IntroType::None || (std::exchange(isPlayed, true) && playOnlyOnce)) {
        return;
    }
    const auto holders = slot.GetVisibleHolders();
    const Tween sequence = Tween::Sequence(slot);
    sequence.Join(slot.effects.IlluminateLines(duration + delay * holders.size(), kIntroFlashes));
    for (const Ref<SymbolHolder>& holder : holders) {
        Object& object = holder->GetObject();
        sequence.Join(Tween::RotateBy(object, rotation, duration / 2)
                          .With(rotationEase)
                          .PingPong()
                          .After(delay));
        sequence.Join(Tween::Punch(object, {1, 1}, duration, vibrato, elasticity)
                          .With(rotationEase)
                          .After(delay));
    }
    // The wait is queued ahead of the sequence, which is why it delays the whole intro.
    slot.AddEvent(Util::Timer(slot, wait));
    slot.AddEvent(sequence);
}

const SlotEffectManager::SymbolHitEffect* SlotEffectManager::GetHitEffect(const HitInfo& hit)
{
    const auto rank = [&](const SymbolHitEffect& effect) {
        const bool isReached = effect.ifChainsAtLeast <= hit.hitChains;
        const bool isOwn = effect.ifSymbolMatches && effect.ifSymbolMatches == hit.hitSymbol;
        // Tuples compare from the left. For a hit of 4, the symbol's own effect from 2 beats a
        // general one from 3, and a general one from 5, which is not reached, comes last. Ties go
        // to the earlier entry.
        return std::tuple(isReached && isOwn, isReached && !effect.ifSymbolMatches,
                          effect.ifChainsAtLeast);
    };
    const auto best = std::ranges::max_element(symbolHitEffects, {}, rank);
    return best == symbolHitEffects.end() ? nullptr : &*best;
}

Tween SlotEffectManager::IlluminateLines(Seconds duration, int times) const
{
    const Ref<LineManager> lines = slot.lineManager;
    const Tween sequence = Util::Sequence(
        lines, duration, [lines] { lines->EffectSwitchAllLines(true, true); },
        [lines] { lines->EffectSwitchAllLines({}, true); });
    for (const Ref<Line>& line : lines->lines) {
        const auto tint = [line](Color color) { line->image->color = color; };
        // With 2s and 10 times, each leg lasts 0.1s and 20 legs fill the 2s; the even count ends
        // on white. `times` must not be 0.
        sequence.Join(
            Tween::Value(line, Color::White(), line->gradientColor(), duration / times / 2, tint)
                .PingPong(times * 2));
    }
    return sequence;
}

} // namespace Kavrel
