/*
 * Runs one holder through a spin. Accelerate raises the speed by a tween, Advance moves the holder
 * by that speed, and Stop hands it to a glide that ends in SnapToRow, which enters it in its row
 * and marks the reel as stopped. OnRefreshLayout has to come first, since the other steps work
 * through the reel it sets. The holders of a reel share its lastSymbol, from which a wrap draws
 * the next symbol.
 */
#include "slot/reels/SymbolHolder.h"

#include "slot/reels/CustomSlot.h"

#include <algorithm>

namespace Kavrel {

void SymbolHolder::OnRefreshLayout(Reel& owner, int place)
{
    reel = owner;
    const CustomSlot& slot = *reel->slot;
    GetObject().SetAnchoring({{0.5, 1}, {0.5, 1}, {0.5, 1}, {}, slot.layout.sizeSymbol});
    SetY(-reel->spacing() * (place + 1));
    // The index falls toward the bottom because later symbols come in at the top: with 6 rows in
    // total, place 0 gets 4 and place 4 gets 0.
    symbolIndex = slot.config.totalRows() - place - 2;
    if (faceFront) {
        GetObject().SetRotation(0);
    }
    GetObject().GetOrAdd<Animator>();
}

Ref<Symbol> SymbolHolder::symbol() const
{
    return reel->symbols.at(reel->GetNormalizedIndex(symbolIndex));
}

void SymbolHolder::SetNextItem()
{
    symbolIndex = reel->lastSymbol = reel->GetNormalizedIndex(reel->lastSymbol + 1);
    RefreshImage();
    switch (reel->slot->config.sortSymbolTransform) {
    case SlotConfig::HolderSortMode::AppearAsLastSibling:
        GetObject().MoveToFront();
        break;
    case SlotConfig::HolderSortMode::AppearAsFirstSibling:
        GetObject().MoveToBack();
        break;
    case SlotConfig::HolderSortMode::DoNotSort:
        break;
    }
    reel->slot->callbacks.onNewSymbolAppear.Raise();
}

void SymbolHolder::RefreshImage()
{
    const Ref<Symbol> shown = symbol();
    if (!shown) {
        return;
    }
    if (backgroundImage) {
        backgroundImage->SetSprite(shown->backgroundSprite);
    }
    image->SetSprite(shown->sprite);
    if (const auto animator = GetObject().Get<Animator>(); animator->Clips() != shown->animator) {
        animator->SetClips(shown->animator);
    }
}

void SymbolHolder::Accelerate(float topSpeed)
{
    const SlotMode& mode = reel->slot->currentMode();
    speed = 0;
    isSpinning = true;
    Tween::Value(this, 0, topSpeed, mode.reelAccelerateTime, [this](float now) {
        speed = now;
    }).With(mode.reelAccelerateEase);
}

void SymbolHolder::Advance(Seconds elapsed)
{
    if (isSpinning) {
        SetY(y() - speed * elapsed.count());
        // After a long frame it may have fallen by more than one column.
        while (y() < reel->maxY()) {
            Wrap();
        }
    }
}

void SymbolHolder::Stop(float target)
{
    // From here the glide moves the holder; an acceleration still under way changes speed, which
    // Advance no longer uses.
    isSpinning = false;
    GlideTo(target, reel->slot->currentMode().reelStopTime, true);
}

void SymbolHolder::SnapToRow()
{
    const auto& rows = reel->slot->rows;
    // At a spacing of 100, y = -203 rounds to row 2; the clamp keeps an overshoot within the rows.
    const int row =
        std::clamp(-RoundToInt(Ratio(y(), reel->spacing())), 0, static_cast<int>(rows.size()) - 1);
    SetY(-reel->spacing() * row);
    rows[row]->holders.at(reel->index) = this;
    reel->isSpinning = false;
}

Tween SymbolHolder::HighlightBorder(Seconds duration)
{
    const Ref<Object> border = image->GetObject().AddChild("Border", reel->slot->skin.symbolBorder);
    Color& color = border->GetOrAdd<Image>().color;
    const Color full = std::exchange(color, color.WithAlpha(0));
    return Tween::TintTo(border, full, duration / 2)
        .With(Ease::OutCubic)
        .PingPong()
        .OnComplete(border, &Object::Destroy);
}

void SymbolHolder::Wrap()
{
    SetNextItem();
    // Keeps the overshoot, so the distance to the other holders holds: with maxY at -600, -610
    // becomes -10.
    SetY(y() - reel->maxY());
}

void SymbolHolder::GlideTo(float target, Seconds duration, bool mayWrap)
{
    const auto moveTo = [=, this](float now) {
        SetY(now);
        if (mayWrap && now < reel->maxY() - reel->slot->config.magrinBottomRow) {
            Wrap();
            // The same stop goes on one column higher in the time that is left: with maxY at -600,
            // a target of -700 becomes -100. The false allows no second wrap.
            GlideTo(target - reel->maxY(), duration - glide.Elapsed(), false);
        }
    };
    glide.Kill();
    glide = Tween::Value(this, y(), target, duration, moveTo)
                .With(reel->slot->currentMode().reelStopEase)
                .OnComplete(this, &SymbolHolder::SnapToRow);
}

} // namespace Kavrel
