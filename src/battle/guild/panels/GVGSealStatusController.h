#pragma once

#include "battle/guild/panels/GuildPanelLink.h"
#include "engine/scene/Component.h"

class GuildMemberIconBridge;
class SealCntxController;
struct SealCntx;

/// Fills the seal faces of the member icons, and turns them all with the switch. It loads its
/// pictures as the scene starts, so it belongs on an object that is always shown.
class GVGSealStatusController : public Component {
public:
    void AddMember(GuildMemberIconBridge& icon);
    void SetupSeal(int uid, const Ref<Image>& heroType, const std::vector<Ref<Image>>& iconList);
    void SetupSealEmpty(const Ref<Image>& heroType, const std::vector<Ref<Image>>& iconList);
    /// The switch.
    void OnClickChangeStatus() { ChangeStatus(!showsSeals); }

    Ref<IGuildPanelLink> holder;
    Ref<SealCntxController> sealCntxController;
    Ref<Image> switchImage;
    /// Tells which face is up.
    Ref<Image> imageActiveType;

private:
    void OnStart() override { Start(Setup()); }

    Routine Setup();
    Task<SpritePtr> Download(std::string path);
    void ShowSeals(const SealCntx& member, const Ref<Image>& heroType,
                   const std::vector<Ref<Image>>& iconList);
    void ChangeStatus(bool toSeals);

    std::vector<Ref<GuildMemberIconBridge>> listMember;
    SpritePtr spriteSealClose;
    SpritePtr spriteActivePower;
    SpritePtr spriteActiveSeal;
    bool showsSeals = false;
};
