/*
 * Writes a line into its window and, if the text is wider, slides it left by the excess in an
 * endless sequence. New text kills the running sequence before the label is measured and laid out
 * again.
 */
#include "battle/common/screen/ChatLine.h"

#include <algorithm>

namespace {

constexpr Seconds kRestAtStart = 2s;
constexpr Seconds kRestAtEnd = 1.5s;
/// About two letters a second.
constexpr PerSecond kScrollSpeed{40};

} // namespace

void ChatLine::Show(std::string text)
{
    // Some screens tell the line every frame: the same one scrolls on.
    if (text == label->Text() && scroll_.IsActive()) {
        return;
    }
    label->SetText(std::move(text));
    scroll_.Kill();
    Object& line = label->GetObject();
    const float window = line.Parent()->Size().x;
    const float overflow = std::max(0.0F, label->PreferredWidth() - window);
    // Pinned to the window's left edge: a text 500 wide in a window of 300 has an overflow of 200,
    // so the label becomes 500 wide and scrolls from 0 to -200.
    line.SetAnchoring({.anchorMin = {0, 0},
                       .anchorMax = {0, 1},
                       .pivot = {0, 0.5},
                       .offset = {},
                       .size = {window + overflow, 0}});
    if (overflow < 1) {
        return;
    }
    const auto place = [&line](float x) { line.SetAnchoredPosition({x, 0}); };
    // The step from 0 to 0 holds the line still, and on each repeat brings it back from -overflow.
    scroll_ = Tween::Sequence(this)
                  .Append(Tween::Value(this, 0, 0, kRestAtStart, place))
                  .Append(Tween::Value(this, 0, -overflow, kScrollSpeed, place).With(Ease::Linear))
                  .Append(Tween::Timer(this, kRestAtEnd))
                  .Repeat();
}
