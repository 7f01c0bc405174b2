#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "slot/reels/Symbol.h"

namespace Kavrel {

class Reel;

/// One place in a reel's column. It slides down, and on leaving the bottom comes back at the top
/// with the strip's next symbol. Its y is 0 at the column's top and negative below.
class SymbolHolder : public Component {
public:
    void OnRefreshLayout(Reel& owner, int place);

    Ref<Symbol> symbol() const;
    float y() const { return GetObject().AnchoredPosition().y; }
    void SetY(float value) { GetObject().SetAnchoredPosition({0, value}); }

    void SetNextItem();
    void RefreshImage();
    void Accelerate(float topSpeed);
    /// Moves on by one frame, if it spins.
    void Advance(Seconds elapsed);
    void Stop(float target);
    virtual void SnapToRow();
    /// Flashes the skin's border around it.
    virtual Tween HighlightBorder(Seconds duration);

    bool faceFront = false;
    Ref<Image> image;
    Ref<Image> backgroundImage;
    Ref<Reel> reel;
    int symbolIndex = 0;

private:
    void Wrap();
    void GlideTo(float target, Seconds duration, bool mayWrap);

    float speed = 0;
    bool isSpinning = false;
    Tween glide;
};

} // namespace Kavrel
