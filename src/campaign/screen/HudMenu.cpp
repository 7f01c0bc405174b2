#include "campaign/screen/HudMenu.h"

#include "campaign/field/SoundManager.h"
#include "campaign/room/BehaviourController.h"

namespace SingleCampaign {

void HudMenu::Toggle()
{
    Sound::PlaySE("SE_CS_tap_001");
    if (IsOpen()) {
        Close();
        return;
    }
    EnableItems(true);
    animator->Play("Open");
}

void HudMenu::Close()
{
    if (IsOpen()) {
        EnableItems(false);
        animator->Play("MenuClose");
    }
}

void HudMenu::MoveToLeft() const
{
    constexpr double kMargin = 10;
    Object& menu = GetObject();
    menu.SetPivot(Align::Left);
    menu.SetAnchors(Align::Left, Align::Left);
    menu.SetAnchoredPosition({kMargin, menu.AnchoredPosition().y});
}

void HudMenu::SetReloadEnabled(bool enabled)
{
    reloadEnabled = enabled;
    reloadButton->SetInteractable(enabled);
}

void HudMenu::OnUpdate()
{
    // The dialog that it opens closes at once by then.
    if (outButton->IsInteractable() && controller->IsOver()) {
        outButton->SetInteractable(false);
    }
}

void HudMenu::EnableItems(bool enabled) const
{
    for (const Ref<Button>& item : items) {
        const bool isOffered =
            (item != reloadButton || reloadEnabled) && (item != outButton || !controller->IsOver());
        item->SetInteractable(enabled && isOffered);
    }
}

} // namespace SingleCampaign
