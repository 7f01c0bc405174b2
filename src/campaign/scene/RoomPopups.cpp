/*
 * Builds the room's error and disconnect pop-ups as hidden boxes of the same layout and gives
 * their managers to the controller. Each manager receives its box and handles that box's single
 * button.
 */
#include "campaign/scene/RoomPopups.h"

#include "campaign/room/BehaviourController.h"
#include "campaign/room/PopupManagers.h"

namespace SingleCampaign {
namespace {

constexpr Place kBox = Centered(540, 380);
constexpr Place kTitle = Top(360, 72).Inset(28);
// The title ends at 28 + 72 = 100 and the button reaches up to 32 + 76 = 108, so the message keeps
// 8 clear of both. In the box of 380 it has a height of 156.
constexpr Place kMessage = Fill({.left = 40, .right = 40, .top = 108, .bottom = 116});
constexpr Place kButton = Bottom(260, 76).Inset(32);

DisconnectPopupManager& BuildDisconnectPopup(Builder canvas)
{
    // The manager sits on the canvas and not on the box, so hiding the box does not switch it off.
    auto& manager = canvas.Add<DisconnectPopupManager>();
    const Builder box = canvas.Popup("DisconnectPopup", kBox).Hidden();
    box.Title("Title", kTitle, "接続切れ");
    box.Label("Message", kMessage, "通信が切断されました。\nしばらくすると自動で再接続します。",
              Theme::InkMessage);
    box.Button("ReconnectButton", kButton, "再接続", Theme::RedButton)
        .OnClick(manager, &DisconnectPopupManager::ReconnectButton_OnClick);
    manager.DisconnectPopupObject = box;
    return manager;
}

ErrorPopupManager& BuildErrorPopup(Builder canvas)
{
    auto& manager = canvas.Add<ErrorPopupManager>();
    const Builder box = canvas.Popup("ErrorPopup", kBox).Hidden();
    box.Title("Title", kTitle, "お知らせ");
    manager.MessageText = box.Label("Message", kMessage, "", Theme::InkMessage);
    box.Button("OkButton", kButton, "了解")
        .OnClick(manager, &ErrorPopupManager::OkButton_OnClicked);
    manager.PopupObject = box;
    return manager;
}

} // namespace

void BuildRoomPopups(Builder canvas, BehaviourController& controller)
{
    controller.errorPopup = BuildErrorPopup(canvas);
    // The view is read from the controller once, here; setting it on the controller later would
    // not reach the pop-up.
    controller.errorPopup->View = controller.UsoloViewManager;
    controller.disconnectPopup = BuildDisconnectPopup(canvas);
}

} // namespace SingleCampaign
