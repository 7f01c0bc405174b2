#pragma once

#include "engine/ui/Label.h"

namespace SingleCampaign {

/// Keeps the bubble of a chat log entry as large as its message needs: one line, or two.
class TextFrameExpander : public Component {
public:
    static constexpr double kTwoLineWidth = 321.0524;

    void AdjustFrame() const;

    Ref<Label> Message;
    Ref<Object> Frame;
    /// The width beyond the text's, and the height of one line.
    Vec2 defaultFrameSize{54, 41};

private:
    void OnUpdate() override;
};

} // namespace SingleCampaign
