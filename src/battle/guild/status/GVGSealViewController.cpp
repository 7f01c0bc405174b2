/*
 * Loads a box's background, hero type and seal icons one after another, in a routine that a
 * differing request stops and replaces.
 */
#include "battle/guild/status/GVGSealViewController.h"

#include "battle/guild/status/SealCntxController.h"
#include "engine/ui/Image.h"

void GVGSealViewController::Boot(Component& main, const Ref<IGuildPanelLink>& holder, int type,
                                 const std::vector<std::string>& imgList)
{
    // Without a holder nothing is remembered, so the same request still loads once there is one.
    if (!holder || (type == shownType && imgList == shownNames)) {
        return;
    }
    shownType = type;
    shownNames = imgList;
    // Load reads shownType and shownNames as it goes, so the old run must end here.
    loading.Stop();
    loading = main.Start(Load(holder));
}

Routine GVGSealViewController::Load(Ref<IGuildPanelLink> holder)
{
    co_await SealCntxController::LoadSeal(*holder, space, "img/gvg/gvg_hero/seal_space.png");
    co_await SealCntxController::LoadSealHeroType(*holder, heroType, shownType);
    for (std::size_t i = 0; i < iconList.size(); ++i) {
        // With two names and three icons the third icon is hidden.
        iconList[i]->SetActive(i < shownNames.size());
        if (i < shownNames.size()) {
            co_await SealCntxController::LoadSealIcon(*holder, iconList[i], shownNames[i]);
        }
    }
}
