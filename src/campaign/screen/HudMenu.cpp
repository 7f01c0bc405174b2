#include "campaign/screen/HudMenu.h"

#include "campaign/field/SoundManager.h"
#include "campaign/model/UsoloDataStore.h"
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
    reloadButton->SetInteractable(IsOffered(reloadButton));
}

void HudMenu::OnUpdate()
{
    for (const Ref<Button>& item : {reloadButton, outButton}) {
        if (item->IsInteractable() && !IsOffered(item)) {
            item->SetInteractable(false);
        }
    }
}

bool HudMenu::IsOffered(const Ref<Button>& item) const
{
    // A reload would break into the end of a won wave, and once the quest is over it would be
    // refused, as the dialog to give up would close as it opens.
    if (item == reloadButton) {
        return reloadEnabled && !UsoloDataStore::IsWaveOver() && !controller->IsOver();
    }
    return item != outButton || !controller->IsOver();
}

void HudMenu::EnableItems(bool enabled) const
{
    for (const Ref<Button>& item : items) {
        item->SetInteractable(enabled && IsOffered(item));
    }
}

} // namespace SingleCampaign
