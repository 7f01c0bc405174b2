#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

/// The latest chat line, in a window of one line. A line too long for it rests at its start,
/// scrolls through to its end, rests there and begins again, so that every letter is seen.
class ChatLine : public Component {
public:
    void Show(std::string text);

    /// In its window, whose width it is given or, when longer, the whole of its own.
    Ref<Label> label;

private:
    Tween scroll_;
};
