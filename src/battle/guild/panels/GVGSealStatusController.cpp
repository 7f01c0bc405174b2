/*
 * Draws seals from two sources that may arrive in either order: the pictures that Setup downloads,
 * and the members that the icons pass in by uid. Icons register through AddMember, and both ways
 * of filling a seal face end in ShowSeals. A slot filled too early for the closed picture is
 * completed at the end of Setup.
 */
#include "battle/guild/panels/GVGSealStatusController.h"

#include "battle/common/WantedPicture.h"
#include "battle/guild/panels/GuildMemberIconBridge.h"
#include "battle/guild/status/SealCntxController.h"
#include "engine/ui/Image.h"

// Must come before the icon is filled, since the icon reaches its seals through the pointer set
// here.
void GVGSealStatusController::AddMember(GuildMemberIconBridge& icon)
{
    icon.sealStatusController = this;
    listMember.emplace_back(icon);
}

Routine GVGSealStatusController::Setup()
{
    spriteSealClose = co_await Download("img/gvg/gvg_hero/seal_close.png");
    const SpritePtr label = co_await Download("img/gvg/gvg_hero/seal.png");
    spriteActivePower = co_await Download("img/gvg/hero_1.png");
    spriteActiveSeal = co_await Download("img/gvg/hero_2.png");
    const SpritePtr face = co_await Download("img/gvg/hero_button.png");

    switchImage->SetSprite(face);
    // Applies the current face again now that the switch's pictures are there. A click during the
    // downloads has already turned the icons, but had no picture to show.
    ChangeStatus(showsSeals);
    for (const Ref<GuildMemberIconBridge>& icon : listMember) {
        icon->sealObject.sealLabel->SetSprite(label);
        // A member list that came first has left its closed slots blank.
        for (const Ref<Image>& slot : icon->sealObject.sealList) {
            if (!slot->GetSprite()) {
                slot->SetSprite(spriteSealClose);
            }
        }
    }
}

Task<SpritePtr> GVGSealStatusController::Download(std::string path)
{
    // The callback holds its own share of the result, so it has somewhere to write even if this
    // coroutine is gone by then. The result stays null if the callback is not run.
    const auto sprite = std::make_shared<SpritePtr>();
    co_await holder->loadSpriteRoutine(path,
                                       [sprite](SpritePtr loaded) { *sprite = std::move(loaded); });
    co_return *sprite;
}

void GVGSealStatusController::SetupSeal(int uid, const Ref<Image>& heroType,
                                        const std::vector<Ref<Image>>& iconList)
{
    // A uid without an entry, or a missing keeper, is drawn like an empty place.
    const SealCntx* member = sealCntxController ? sealCntxController->Search(uid) : nullptr;
    ShowSeals(member ? *member : SealCntx(), heroType, iconList);
}

void GVGSealStatusController::SetupSealEmpty(const Ref<Image>& heroType,
                                             const std::vector<Ref<Image>>& iconList)
{
    ShowSeals({}, heroType, iconList);
}

void GVGSealStatusController::ShowSeals(const SealCntx& member, const Ref<Image>& heroType,
                                        const std::vector<Ref<Image>>& iconList)
{
    SealCntxController::LoadSealHeroType(*holder, heroType, member.heroType);
    for (std::size_t i = 0; i < iconList.size(); ++i) {
        // With two seals and five slots, slots 0 and 1 load their seals and slots 2 to 4 are
        // closed. Seals beyond the last slot are not drawn.
        if (i < member.sealImgList.size()) {
            SealCntxController::LoadSealIcon(*holder, iconList[i], member.sealImgList[i]);
        } else {
            WantedPicture::Note(iconList[i]->GetObject(), "");
            iconList[i]->SetSprite(spriteSealClose);
        }
    }
}

void GVGSealStatusController::ChangeStatus(bool toSeals)
{
    showsSeals = toSeals;
    imageActiveType->SetSprite(toSeals ? spriteActiveSeal : spriteActivePower);
    for (const Ref<GuildMemberIconBridge>& icon : listMember) {
        if (toSeals) {
            icon->SetActiveSeal();
        } else {
            icon->SetActiveStatus();
        }
    }
}
