/*
 * Switches a button and colours its captions to match. SetUsable, SetMiniUsable and SwitchOn
 * change the button first and then call DressCaptions, which reads the state back from it, so that
 * order matters. How the description looks is left to the virtual Dress of each kind of group.
 */
#include "battle/common/screen/CommandBtn.h"

#include "engine/render/Groups.h"
#include "engine/scene/Object.h"
#include "engine/ui/Theme.h"

namespace {

constexpr Color kUsableSubLabel{0.99, 0.819, 0};
constexpr Color kLockedSubLabel{0.333, 0.254, 0};
constexpr Color kLockedDescription = Color::Grey(0.313);
constexpr Gradient kSilver{Color::White(), Color::Hex(0xd5dde2)};
/// Dark letters edged in light: an ink edge would sink into the grey face.
constexpr Gradient kGreyedOut{Color::Grey(0.36), Color::Grey(0.26)};

} // namespace

void CommandGroup::SetUsable(bool isUsable) const
{
    btn->SetInteractable(isUsable);
    DressCaptions(true);
}

void CommandGroup::SetMiniUsable(bool isUsable) const
{
    btn->SetInteractable(isUsable);
    DressCaptions(false);
}

void CommandGroup::SwitchOn(bool isOn, bool withSubLabel) const
{
    btn->SetEnabled(isOn);
    DressCaptions(withSubLabel);
}

void CommandGroup::DressCaptions(bool withSubLabel) const
{
    // Both flags count: a button that is switched on again while still locked gives false, and its
    // captions stay in the locked colours.
    const bool isUsable = btn->IsInteractable() && btn->IsEnabled();
    if (btnDescription) {
        Dress(*btnDescription, isUsable);
    }
    // Without the flag the sub-label is left in whatever colours it had, also when the button's
    // state has changed.
    if (withSubLabel && subLabel) {
        subLabel->color = isUsable ? kUsableSubLabel : kLockedSubLabel;
        subLabel->outline = isUsable ? Theme::Small.outline : Theme::GreyedEdge;
    }
}

void CommandGroup::KeepCaptionColours() const
{
    for (const Ref<Label>& caption : {btnDescription, subLabel}) {
        if (caption) {
            caption->hasOwnDisabledColour = true;
        }
    }
}

void CommandGroup::SetSeen(bool isSeen) const
{
    // Only the alpha changes. The object stays active and its lock is untouched, so a caller that
    // wants no presses must lock the button too.
    btn->GetObject().GetOrAdd<AlphaGroup>().alpha = isSeen ? 1 : 0;
}

void CommandBtn::Dress(Label& description, bool isUsable) const
{
    description.color = isUsable ? Color::White() : kLockedDescription;
}

void CommandBtnObj::SetOffered(bool isOffered) const
{
    SetSeen(isOffered);
    btn->SetInteractable(isOffered);
}

void CommandBtnObj::Dress(Label& description, bool isUsable) const
{
    // The colour stays as it is, since this look lies in the gradient and the outline.
    description.gradient = isUsable ? kSilver : kGreyedOut;
    description.outline.color = isUsable ? Theme::Heading.outline.color : Theme::GreyedEdge.color;
}
