/*
 * Builds the dialogs of the campaign screen, each hidden at first, and connects their buttons to
 * managers. Most managers are components of the box they run, while the one for the suspend pop-up
 * sits on the HUD's object. The canvas, HUD, controller, view and joint attack in the wiring must
 * exist beforehand, because the managers are handed references to them here.
 */
#include "campaign/field/ViewManager.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/scene/HudKit.h"
#include "campaign/scene/ScreenPanels.h"
#include "campaign/screen/ContinueViewManager.h"
#include "campaign/screen/MainUI.h"
#include "campaign/screen/ResignViewManager.h"
#include "campaign/screen/SkillParam.h"
#include "campaign/screen/SkillPopUpManager.h"
#include "campaign/screen/SuspendPopupManager.h"
#include "campaign/screen/UAttackPopUpManager.h"

namespace SingleCampaign {

namespace {

// Both are 230 wide and move 124 to either side, so their middles lie 248 apart and 18 remains
// between them.
constexpr Place kLeftButton = Bottom(230, 76).Inset(36).Moved(-124, 0);
constexpr Place kRightButton = Bottom(230, 76).Inset(36).Moved(124, 0);

Builder BuildDialog(Builder parent, std::string name, double height, std::string title)
{
    // The box starts hidden, so it stays unseen until something activates it. Its width of 580
    // holds the pair of buttons, which span 478 together.
    const Builder box = parent.Popup(std::move(name), Centered(580, height).Moved(0, 110)).Hidden();
    box.Title("Title", Top(460, 76).Inset(32), std::move(title));
    return box;
}

/// The two pop-ups look alike, and their managers name their widgets alike.
template <class Manager>
Manager& BuildDetails(Builder parent, std::string name, std::string action)
{
    const Builder box = BuildDialog(parent, std::move(name), 440, "");
    auto& manager = box.Add<Manager>();
    // The title was built empty because this label serves as the manager's SkillName.
    manager.SkillName = box["Title"];
    manager.SkillImage = box.Icon("Picture", TopLeft(144, 144).Inset(48, 128));
    box["Picture"].Image("Frame", Fill(-2), Theme::Frame);
    // The picture ends at 48 + 144 = 192 from the left and this starts at 580 - 44 - 324 = 212,
    // which leaves 20 between them.
    manager.Description =
        box.Label("Description", TopRight(324, 128).Inset(44, 128), "", Theme::InkParagraph);
    // Neither button gets a handler here, since the managers' methods differ in name. The caller
    // looks both up again by these names.
    box.Button("CloseBtn", kLeftButton, "閉じる");
    box.Button("ActivateBtn", kRightButton, std::move(action), Theme::RedButton);
    return manager;
}

} // namespace

UAttackPopUpManager& BuildDetailPopups(const ScreenWiring& screen)
{
    const Builder host = screen.canvas.Child("PopUpCanvas", Fill());

    auto& skill = BuildDetails<SkillPopUpManager>(host, "SkillPopUp", "発動");
    const Builder skillBox = skill.GetObject();
    // Lies between the description, which ends at 128 + 128 = 256, and the buttons, which start at
    // 440 - 36 - 76 = 328.
    const Builder interval =
        skillBox.Image("Interval", TopRight(324, 44).Inset(44, 264), Theme::PaperWell);
    interval.Label("Caption", Left(160).Inset(12, 0), "再使用まで",
                   Theme::InkSmall.Aligned(Align::Left));
    skill.SkillActionInterval = interval.Label("Text", Right(120).Inset(12, 0), "",
                                               Theme::InkFigure.Sized(28).Aligned(Align::Right));
    skillBox["CloseBtn"].OnClick(skill, &SkillPopUpManager::closePopup);
    skill.ActivateButton =
        skillBox["ActivateBtn"].OnClick(skill, &SkillPopUpManager::SkillActivate);
    // The slots share this one pop-up. They must be in the HUD before this runs, as a slot added
    // later gets no reference to it.
    for (const Ref<SkillParam>& slot : screen.hud.skillSlots) {
        slot->SkillPopUp = skill;
    }

    auto& card = BuildDetails<UAttackPopUpManager>(host, "USkillCardPopUp", "参戦");
    const Builder cardBox = card.GetObject();
    card.Manager = screen.jointAttack;
    card.SkillIcon = cardBox["Picture"].Icon("Icon", BottomRight(56, 56).Moved(12, -12));
    cardBox["CloseBtn"].OnClick(card, &UAttackPopUpManager::ClosePopup);
    card.ActivateButton =
        cardBox["ActivateBtn"].OnClick(card, &UAttackPopUpManager::uAttackActivate);

    // Linked last because both boxes must exist. Each manager gets the other's box, not the
    // other's manager.
    skill.cardPopUp = cardBox;
    card.skillPopUp = skillBox;
    return card;
}

void BuildResignDialog(const ScreenWiring& screen)
{
    const Builder box = BuildDialog(screen.canvas, "ResignPopup", 360, "撤退");
    auto& dialog = box.Add<ResignViewManager>();
    dialog.controller = screen.controller;
    box.Label("Message", Centered(480, 110), "この戦から撤退しますか？\n撤退すると敗北になります。",
              Theme::InkMessage);
    box.Button("ResignCancel", kLeftButton, "戻る")
        .OnClick(dialog, &ResignViewManager::CancelButton_OnClick);
    box.Button("ResignConfirm", kRightButton, "撤退する", Theme::RedButton)
        .OnClick(dialog, &ResignViewManager::ResignButton_OnClick);
    screen.hud.ResignPopup = box;
}

Builder BuildContinueDialog(const ScreenWiring& screen)
{
    const Builder box = BuildDialog(screen.canvas, "ContinuePopup", 520, "戦闘不能");
    auto& dialog = box.Add<ContinueViewManager>();
    dialog.Controller = screen.controller;
    dialog.GameViewManager = screen.view;
    dialog.ContinueMessageText =
        box.Label("Message", Top(480, 124).Inset(118), "", Theme::InkMessage);
    // The chain ends in Label, so this refers to the text inside the clock and not to the round
    // image around it.
    dialog.ContinueCountDownTimerText =
        box.Image("Clock", Bottom(136, 136).Inset(130), Theme::BlackButton.roundFace)
            .Label("CountDown", Fill(20), "", Theme::Text.In(Font::Serif).Sized(68));
    box.Button("GiveUpButton", kLeftButton, "あきらめる")
        .OnClick(dialog, &ContinueViewManager::ContiunueDialog_ResignButton_OnClicked);
    const Builder goOn =
        box.Button("ContinueButton", kRightButton, "再起する", Theme::RedButton)
            .OnClick(dialog, &ContinueViewManager::ContinueDialog_ContinueButton_OnClicked);
    dialog.ContinueButton = goOn;
    dialog.ContinueButtonText = goOn;
    return box;
}

void BuildSuspendPopup(const ScreenWiring& screen)
{
    const Builder box = screen.canvas.Popup("SuspendPopup", Centered(440, 250), Theme::Lacquer);
    box.Spinner("Spinner", Top(96, 96).Inset(40));
    box.Label("Message", Bottom(360, 50).Inset(40), "戦況を読み込んでいます");
    // The manager is kept off the box, so hiding the box does not hide the object that carries it.
    screen.hud.GetObject().Add<SuspendPopupManager>().SuspendPopup = box.Hidden();
}

} // namespace SingleCampaign
