/*
 * Resizes the bubble every frame from the label's current text, leaving it alone while the text is
 * empty.
 */
#include "campaign/screen/TextFrameExpander.h"

#include "engine/data/Text.h"
#include "engine/scene/Object.h"

namespace SingleCampaign {

void TextFrameExpander::AdjustFrame() const
{
    constexpr int kLineLength = 10;
    if (Utf16Length(Message->Text()) <= kLineLength) {
        // A text 100 wide gives a frame of 154 by 41 with the default size.
        Frame->SetSize({Message->PreferredWidth() + defaultFrameSize.x, defaultFrameSize.y});
    } else {
        Frame->SetSize({kTwoLineWidth, defaultFrameSize.y * 2});
    }
}

void TextFrameExpander::OnUpdate()
{
    if (!Message->Text().empty()) {
        AdjustFrame();
    }
}

} // namespace SingleCampaign
