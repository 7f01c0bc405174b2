#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

/// Scales its object down when its label is too wide. It never scales it up again.
class TextShrinker : public Component {
public:
    static constexpr bool kCopyable = true;

    /// Also runs whenever the object is shown.
    void Fit()
    {
        Label& text = *GetObject().Get<Label>();
        // The label must not shrink its letters as well.
        text.format.bestFit = false;
        const float room = GetObject().Size().x;
        if (const float needed = text.PreferredWidth(); needed > room) {
            GetObject().SetScale(Ratio(room, needed));
        }
    }

private:
    void OnEnable() override { Fit(); }
};
