/*
 * Assembles the battle screen and connects its parts. BuildScreen first adds the central
 * components, then builds the board with its notices, joint attack layers, header and command
 * area, and after it the chat, menus, dialogs and pop-ups. The calls follow the drawing order as
 * well as the needs of the wiring, since later siblings lie over earlier ones and several steps
 * use references made before them. RegisterScreenTemplates is separate: it registers builder
 * functions under bundle and template names, to be run when such an object is wanted.
 */
#include "campaign/scene/ScreenBuilder.h"

#include "campaign/field/ViewManager.h"
#include "campaign/joint/CardAttackSequence.h"
#include "campaign/joint/JoinPhase.h"
#include "campaign/joint/JointGauge.h"
#include "campaign/joint/MemberStaging.h"
#include "campaign/joint/UnisonAttack.h"
#include "campaign/joint/VarothAttackUSkillIcon.h"
#include "campaign/joint/VarothAttackViewManager.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/scene/HudKit.h"
#include "campaign/scene/JointKit.h"
#include "campaign/scene/ScreenPanels.h"
#include "campaign/screen/ChatViewManager.h"
#include "campaign/screen/ComboDisplay.h"
#include "campaign/screen/CountUpLabel.h"
#include "campaign/screen/GetImageFromWeb.h"
#include "campaign/screen/HudMenu.h"
#include "campaign/screen/InfoPanelManager.h"
#include "campaign/screen/MainUI.h"
#include "campaign/screen/SkillParam.h"
#include "campaign/screen/UAttackPopUpManager.h"
#include "engine/resources/Bundle.h"
#include "foundation/content/TextureLoader.h"

namespace SingleCampaign {

namespace {

/// The combo row's height and its distance from the field's top; balloons open under it.
constexpr double kComboRowHeight = 48;
// Together with the row's height this gives 50, the distance by which BuildScreen keeps the
// balloons' area below the top of the field.
constexpr double kComboRowInset = 2;

ComboDisplay& BuildCombo(Builder field)
{
    // One row above the tallest boss and between the menu's two places, so its right end keeps
    // clear of the menu button. It lies behind the figures' balloons and the joint attack's
    // backdrop.
    constexpr int kOverScenery = 40;
    const Builder root =
        field.Child("ComboEffect", Top(472, kComboRowHeight).Inset(kComboRowInset).Moved(-24, 0))
            .Sorted(SortingLayer::Background, kOverScenery)
            .Hidden();
    auto& display = root.With<Animator>("Campaign/Clips/Hud").Add<ComboDisplay>();
    // The count and the attack figure hang under ComboRoot, but the chance badge directly on the
    // root, so the badge can be shown while there is no combo to count.
    const Builder figures = root.Child("ComboRoot", Fill());
    const Builder combo = figures.Image("combo", Centered(172, 48).Moved(-6, 0), Theme::Stroke);
    display.ComboNum = combo.Label("txt_combo_cnt", Left(70, 48).Inset(10), "",
                                   Theme::Figure.Sized(38).Aligned(Align::Right));
    combo.Label("Caption", Left(64, 40).Inset(84), "連撃", Theme::Heading.Sized(30));

    const Builder attack = figures.Image("attack", Right(156, 36), Theme::Shade);
    attack.Label("Caption", Left(88, 32).Inset(6), "攻撃力×", Theme::Small);
    display.AttackBuffText = attack.Label("txt_attack_cnt", Right(58, 34).Inset(4), "",
                                          Theme::Figure.Sized(26).Aligned(Align::Left));
    // The whole shaded plate is hidden, caption included, until there is an attack bonus to show.
    // The number's label is stored before that and can be filled while hidden.
    display.AttackBuffWrapper = attack.Hidden();
    display.ComboChanceBadge =
        Pulsing(root.Badge("ComboChanceBadge", Centered(146, 36).Moved(-164, 0), "連撃チャンス"))
            .Hidden();
    return display;
}

/// The order of the board, with the field's notices and the command area, under the drops.
constexpr int kBoardOrder = 10;

void BuildFieldNotices(Builder field, MainUI& hud)
{
    // The notice of the player's paralysis stands just below the field, over the top of the skill
    // cards between the gauge row and the auto play's ribbon, where it covers no fighter's name or
    // bars while it pulses; it draws over the command area.
    constexpr Place kParalysisBadge = Bottom(200, 40).Moved(0, -170);
    // A thin yellow film over the whole field. The badge is its child, so both pulse, appear and
    // disappear together.
    const Builder paralysis =
        field.Image("ParalyzeEffect", Fill(), Color::Hex(0xffe23c).WithAlpha(0.2));
    // Moved 170 down from the field's lower edge, the badge lies from 130 to 170 below it. Its own
    // sorting is needed because the command area is built later and would otherwise cover it.
    paralysis.Badge("Badge", kParalysisBadge, "しびれている！")
        .Sorted(SortingLayer::Interface, kBoardOrder);
    hud.ParalyzeEffect = Pulsing(paralysis).Hidden();
    const Builder recover = field.Image("RecoverNextWave", Centered(500, 56), Theme::Ribbon);
    recover.Label("Text", Fill(36, 8), "次のWAVEで復活します");
    hud.RecoverNextWaveImage = recover.Hidden();
    hud.combo = BuildCombo(field);
}

void BuildSkills(const ScreenWiring& screen, Builder commandArea)
{
    for (const SkillButtonView& widgets : BuildSkillButtons(commandArea)) {
        auto& skill = widgets.root->Add<SkillParam>();
        skill.widgets = widgets;
        // The slot number is the size of the list before this skill is added, so the first gets 0
        // and the next 1. Adding to skillSlots any earlier would shift every number by one.
        skill.SlotNum = static_cast<int>(screen.hud.skillSlots.size());
        skill.behaviour = screen.controller;
        skill.view = screen.view;
        skill.mainUI = screen.hud;
        // Press and release are reported separately and not as one click, so that SkillParam can
        // tell a tap from a long press.
        auto& pointer = widgets.Btn->Add<PointerArea>();
        pointer.pressed.Wire(skill, &SkillParam::OnPress);
        pointer.released.Wire(skill, &SkillParam::OnUp);
        screen.hud.skillSlots.emplace_back(skill);
    }
    // Built after the skill buttons and laid over their row, so that while shown it takes the
    // touches meant for them.
    screen.hud.SkillBlockPanel =
        commandArea.Child("SkillBlockPanel", kSkillRow).Blocking().Hidden();
}

void BuildAutoMode(Builder commandArea, MainUI& hud)
{
    // It covers the gauge row in the same way, so BuildAutoMode has to run after the gauge and its
    // buttons are built.
    hud.VarothAttackBlockPanel =
        commandArea.Child("VarothAttackBlockPanel", kGaugeRow).Blocking().Hidden();
    const Builder ticker =
        commandArea.Image("AutoBattleTicker", Top(380, 56).Inset(172), Theme::Ribbon);
    Pulsing(ticker.Label("Text", Fill(36, 8), "オート戦闘中", Theme::Caption.Sized(30)));
    hud.AutoBattleTicker = ticker.Hidden();
}

/// `unfolds` is -1 for a menu that opens downwards, and 1 for one that opens upwards.
HudMenu& BuildMenu(const ScreenWiring& screen, const std::string& prefix, double y, int unfolds)
{
    constexpr float kSide = 76;
    constexpr float kItemSide = 92;
    MainUI& hud = screen.hud;
    const Builder root =
        screen.canvas.Child(prefix + "MenuCanvas", Right(kItemSide, kSide).Moved(-10, y));
    auto& menu = root.Add<HudMenu>();
    menu.animator = root.Add<Animator>("Campaign/Clips/Hud");
    menu.menuButton = root.IconButton(prefix + "MenuBtn", Centered(kSide, kSide), Theme::Icon::Menu)
                          .OnClick(menu, &HudMenu::Toggle);

    const Builder area = root.Child("Area", Centered(0, 0)).Hidden();
    // Adds an item at the next place, found from the number of items so far: 90, 186, 282 and 378
    // from the menu button, above or below it by the sign of `unfolds`. Items are 92 high with
    // gaps of 4, and the first keeps 6 from the menu button. The order of the calls is thus the
    // order on the screen.
    const auto item = [&](const char* name, const Skin& icon, std::string caption,
                          void (MainUI::*action)()) {
        const double distance = (kItemSide + 4.0) * static_cast<double>(menu.items.size() + 1) - 6;
        const Builder button = area.IconButton(
            prefix + name, Centered(kItemSide, kItemSide).Moved(0, unfolds * distance), icon,
            std::move(caption), Theme::BlueButton);
        menu.items.push_back(button.OnClick(hud, action));
        return button;
    };
    auto& automatic =
        item("AutoButton", Theme::Icon::Skip, "オート", &MainUI::Menu_AutoButton_OnClicked)
            .Add<AutoButton>();
    // The item is built with the blue skin, so AutoChangeSprite is the face it has before any
    // change. Both sprites are loaded now, ready for the switch.
    automatic.AutoChangeSprite = Theme::BlueButton.face.Load();
    automatic.OffAutoChangeSprite = Theme::RedButton.face.Load();
    menu.autoButton = automatic;
    item("StatusInfoButton", Theme::Icon::People, "仲間", &MainUI::statusInfoButton_OnClicked);
    menu.reloadButton =
        item("ReloadButton", Theme::Icon::Reload, "更新", &MainUI::Menu_ReloadButton_OnClicked);
    menu.outButton = item("OutBtn", Theme::Icon::Flag, "撤退", &MainUI::Memu_OutButton_OnClicked);
    menu.controller = screen.controller;
    return menu;
}

// Each cache has a child object of its own, so one host can carry several loaders, told apart by
// name and with different capacities.
TextureLoader& BuildCache(Builder host, std::string name, int capacity)
{
    return host.Child(std::move(name)).Add<TextureLoader>(capacity);
}

void WireButtons(JointGauge& gauge)
{
    // Wraps widgets that exist already in order to add handlers. The gauge's `widgets` must
    // therefore be filled before this runs, as the references are followed without a test.
    Builder(*gauge.widgets.joinButton).OnClick(gauge, &JointGauge::onClick_JoinButton);
    Builder(*gauge.widgets.joinCancelButton).OnClick(gauge, &JointGauge::onClick_JoinCancelButton);
    // The slot is captured by value, so each card keeps its own number: the first sends 0, the
    // second 1. A capture by reference would point to a variable that is gone once the loop ends.
    for (int slot = 0; const CardButtonView& card : gauge.widgets.cards) {
        const Builder button = card.button->GetObject();
        auto& press = button.Add<VarothAttackUSkillIcon>();
        press.OnClick.Wire(gauge, [&gauge, slot] { gauge.onClick_CardButton(slot); });
        press.OnPress.Wire(gauge, [&gauge, slot] { gauge.onPress_CardButton(slot); });
        // Touches pass through two stages: the pointer area reports down and up to the icon
        // component, which raises OnClick or OnPress, and these call the gauge with the slot.
        auto& pointer = button.Add<PointerArea>();
        pointer.pressed.Wire(press, &VarothAttackUSkillIcon::Down);
        pointer.released.Wire(press, &VarothAttackUSkillIcon::Up);
        ++slot;
    }
}

VarothAttackViewManager& BuildJointAttack(const ScreenWiring& screen, const JointLayers& layers,
                                          const JointGaugeView& widgets, UAttackPopUpManager& popUp)
{
    const Builder host = screen.jointAttack.GetObject();
    // All six components are added before any is linked, because they refer to one another in both
    // directions, as the gauge and the join phase do.
    auto& shown = host.Add<VarothAttackViewManager>();
    auto& gauge = host.Add<JointGauge>();
    auto& joinPhase = host.Add<JoinPhase>();
    auto& cards = host.Add<CardAttackSequence>();
    auto& unison = host.Add<UnisonAttack>();
    auto& staging = host.Add<MemberStaging>();

    // Each component gets its own copy of the layers struct, so the layers must be complete by
    // now; changing one copy later would not reach the others.
    shown.layers = gauge.layers = joinPhase.layers = cards.layers = unison.layers = layers;
    shown.manager = gauge.manager = joinPhase.manager = cards.manager = unison.manager =
        screen.jointAttack;
    shown.view = cards.view = unison.view = staging.view = screen.view;
    shown.gauge = joinPhase.gauge = cards.gauge = gauge;
    shown.joinPhase = gauge.joinPhase = cards.joinPhase = joinPhase;
    shown.staging = cards.staging = unison.staging = staging;
    shown.unisonAttack = cards.unisonAttack = unison;
    shown.cardAttacks = cards;
    gauge.ui = joinPhase.ui = cards.ui = screen.hud;

    // Must come before WireButtons, which reads the buttons out of the gauge's own copy.
    gauge.widgets = widgets;
    gauge.controller = screen.controller;
    gauge.uAttackPopUpManager = popUp;
    // Separate caches keep one kind of picture from pushing out another: five places each for card
    // icons and spirits, and one for the cut-in, which shows a single card at a time.
    gauge.texturesForCardIcon = BuildCache(host, "TextureLoader.CardIcons", 5);
    joinPhase.texturesForSpirit = BuildCache(host, "TextureLoader.Spirits", 5);
    cards.texturesForCutin = BuildCache(host, "TextureLoader.CutinImages", 1);
    WireButtons(gauge);
    return shown;
}

} // namespace

ScreenParts BuildScreen(Builder canvas, Builder gameManager)
{
    // The canvas must have a parent, since the HUD's components go on that object and not on the
    // canvas itself.
    const Builder host = *canvas->Parent();
    auto& hud = host.Add<MainUI>();
    auto& jointAttack = gameManager.Add<VarothAttackManager>();
    // The controller and the view manager are looked up and not created, so they must be on the
    // game manager before this call. The wiring then carries the shared references to the
    // builders.
    const ScreenWiring screen{canvas, gameManager.Get<BehaviourController>(),
                              gameManager.Get<ViewManager>(), hud, jointAttack};
    jointAttack.controller = screen.controller;
    hud.VarothAttackManager = jointAttack;
    hud.controller = screen.controller;
    hud.images = host.Add<GetImageFromWeb>();
    ScreenParts parts{.hud = hud, .jointAttack = jointAttack};

    // Drops fly over this part of the screen, and under the panels and dialogs that follow it.
    const Builder board =
        canvas.Child("Board", Fill()).Sorted(SortingLayer::Interface, kBoardOrder);
    const Builder notices = board.Child("FieldNotices", kFieldArea);
    BuildFieldNotices(notices, hud);
    // Built after the field's notices and before the header and the command area, which sets what
    // these layers cover and what lies over them.
    const JointLayers layers = BuildJointLayers(board);
    hud.header = BuildHeader(board);
    // The counting labels are added to text objects that BuildHeader has made, so the header has
    // to be stored first.
    hud.money = hud.header.money->GetObject().Add<CountUpLabel>();
    hud.exp = hud.header.exp->GetObject().Add<CountUpLabel>();

    const Builder commandArea = BuildCommandArea(board);
    hud.spGauge = BuildSpGauge(commandArea);
    BuildSkills(screen, commandArea);
    // The gauge is built here for its place in the command area but wired only in
    // BuildJointAttack, which also needs the detail pop-ups that are made later.
    const JointGaugeView gauge = BuildJointGauge(commandArea);
    BuildAutoMode(commandArea, hud);

    parts.chat = BuildMessageAreas(screen);
    // The chat must exist before its field is set. The area hangs under the notices, and so within
    // the field, and starts 50 below the top, just under the combo row.
    parts.chat->field =
        notices.Child("BalloonField", Fill({.top = kComboRowInset + kComboRowHeight}));
    BuildInfoArea(screen);
    // The lower menu's button stands at the right edge between the enemies' upper and lower rows,
    // where it covers no name or bar of any formation; below, the lower enemies' bars reach the
    // foot of the field. Moved to the left it keeps its height, over the lower left soldier's head
    // rather than his name and bars.
    hud.topMenu = BuildMenu(screen, "Top", 412, -1);
    hud.bottomMenu = BuildMenu(screen, "Bottom", -8, 1);
    parts.jointAttackView = BuildJointAttack(screen, layers, gauge, BuildDetailPopups(screen));
    BuildResignDialog(screen);
    // Built after the menus so that it lies over them and stops their touches, and before the
    // continue dialog and the suspend pop-up, which stay usable above it.
    hud.BlockPanel = canvas.Blocker("BlockPanel").Hidden();
    parts.continuePopup = BuildContinueDialog(screen);
    BuildSuspendPopup(screen);
    return parts;
}

void RegisterScreenTemplates()
{
    // Only the function is registered here; no panel is built until the template is asked for.
    Bundle::RegisterTemplate(InfoPanelManager::kPanelBundle, InfoPanelManager::kPanelTemplate,
                             BuildInfoPanel);

    constexpr std::array kLevels{"S", "M", "L", "XL", "XXL"};
    for (std::size_t level = 0; level < kLevels.size(); ++level) {
        // Spreads the levels evenly from 0 to 1: S is 0, M 0.25, L 0.5, XL 0.75 and XXL 1. The
        // cast comes before the division, as whole numbers would give 0 for all but the last.
        const double strength = static_cast<double>(level) / (kLevels.size() - 1);
        // Numbers count from 1 up to the first for which ElementsOf gives an empty list, so they
        // must have no gaps. Each one is registered once for every level.
        for (int attribute = 1; !UnisonAttack::ElementsOf(attribute).empty(); ++attribute) {
            Bundle::RegisterTemplate(
                UnisonAttack::kEffectBundle, UnisonAttack::EffectName(kLevels.at(level), attribute),
                [attribute, strength](Builder root) {
                    // Runs when the effect is created, long after the loops have ended, so it
                    // holds copies of the attribute and strength and asks for the elements anew.
                    BuildUnisonEffect(root, UnisonAttack::ElementsOf(attribute), strength);
                });
        }
    }
}

} // namespace SingleCampaign
