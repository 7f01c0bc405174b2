/*
 * Builds what the player reads and presses around the battlefield: the sheets of status boxes, the
 * signs over the field, the greeting, the header and the command area. Each helper makes its
 * nodes, wires their clicks to methods of UIBtnObjects and stores the ones needed later in
 * `screen` or `main`. BuildScreen calls them, and makes the pop-up root and the command area
 * before the panels that are placed in them. Several nodes are found again by name, here and in
 * other builders, so a name is as binding as a member.
 */
#include "battle/guild/scene/ScreenBuilder.h"

#include "battle/common/scene/HudBuilders.h"
#include "battle/common/screen/EternalArts.h"
#include "battle/guild/link/JsonHolder.h"
#include "battle/guild/scene/GuildScene.h"
#include "battle/guild/scene/PanelBuilders.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/ParticipatingCutinController.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace {

using Hud::Side;

/// The points from which the boxes of each side count, in the middle of the field.
constexpr Vec2 kLeftBoxes{-364, 50};
constexpr Vec2 kRightBoxes{-56, 50};
/// Low enough that boxes in neighbouring columns, 75 apart, leave a gap between them.
constexpr Place kBox = Centered(176, 56);
/// Over the first row of the open effect tray, and clear of the fighters' bars and of the boxes of
/// every status view: the sign in the corner under the lowest bar, the call to arms between the
/// two lowest boxes.
constexpr Place kSign = BottomLeft(56, 62).Inset(2, 66);
constexpr Place kNotify = Bottom(52, 52).Moved(0, 94);
/// In front of the screen's controls, among them the deck change that the open effect tray lifts
/// into the field, and behind a blow's figure, the message and the cut-ins.
constexpr int kGreetingOrder = 11;

// Builds the boxes of one side for one status view. `kind` decides both the names and the filling:
// empty gives the points, "Seal" the seals, and any other text the abnormal effects, so a misspelt
// kind ends up there too.
StatusScreens::Side BuildBoxes(Builder view, Side side, const std::string& kind)
{
    const bool isOwn = side == Side::Own;
    Builder root =
        view.Child(isOwn ? "LeftStatus" : "RightStatus", isOwn ? kLeftBoxes : kRightBoxes);
    StatusScreens::Side boxes{.root = root};
    for (int index = 0; index < StatusScreens::kBoxesPerSide; ++index) {
        // Names count from 1 while the array counts from 0: index 0 of the own side is
        // "Lhs1Status" in the view of points and "Lhs1SealStatus" in the view of seals.
        const std::string name =
            fmt::format("{}{}{}Status", isOwn ? "Lhs" : "Rhs", index + 1, kind);
        Builder box = Hud::BuildStatusBox(root, name, side).Placed(kBox);
        if (kind.empty()) {
            Hud::AddStatusPoints(box, Hud::StatusRows::SideBySide);
        } else if (kind == "Seal") {
            BuildSealBox(box);
        } else {
            BuildAbnormalBox(box);
        }
        boxes.boxes[index] = box;
    }
    return boxes;
}

void BuildStatusScreens(const GuildScene& scene)
{
    Hud::BuildStatusSwitch(scene.overField, kSign)
        .OnClick(scene.screen, &UIBtnObjects::switchStatusScreen);
    Builder canvas = scene.overField.Child("StatusScreenCanvas", Fill());
    const auto view = [&](std::string name, const std::string& kind) -> StatusScreens::Sheet {
        Builder root = canvas.Child(std::move(name), Fill());
        return {root, BuildBoxes(root, Side::Own, kind), BuildBoxes(root, Side::Enemy, kind)};
    };
    // The braces are evaluated from left to right, so the sheets are created in the order of this
    // list, and within each sheet the own side before the enemy. The first sheet is looked up by
    // name just below to carry the hero type map, which therefore belongs to the view of points
    // alone.
    scene.screen.statusScreens.views = {view("StatusScreenWrapper", ""),
                                        view("StatusScreenAbnormal", "Abnormal"),
                                        view("StatusScreenSeal", "Seal")};
    // Small enough to leave room for the chance badge beside the own combo count.
    scene.main.heroTypeMap =
        canvas["StatusScreenWrapper"].Icon("HeroTypeMap", Top(110, 110).Inset(8));
}

void BuildFieldSigns(const GuildScene& scene)
{
    // BuildGuildBattle later finds this node by its name and gives it to the link, so one
    // reference covers the combo counts of both sides.
    Builder combos = scene.overField.Child("Combo", Fill());
    Hud::BuildCombo(combos, scene.screen, Side::Own);
    Hud::BuildCombo(combos, scene.screen, Side::Enemy);
    scene.main.lhsEternals = Hud::BuildEternalArts(scene.overField, Side::Own);
    scene.main.rhsEternals = Hud::BuildEternalArts(scene.overField, Side::Enemy);
    // BuildPanels dereferences this button to let it ride on the effect tray, so it has to be set
    // before that runs.
    scene.screen.NotifyBtn = Hud::BuildNotifyButton(scene.overField, kNotify)
                                 .OnClick(scene.screen, &UIBtnObjects::notifyToMember);
}

void BuildGreeting(const GuildScene& scene)
{
    auto& greeter = scene.gameManager.Add<ParticipatingCutinController>();
    Builder panel = scene.overField.Child("ParticipatingCutin", Top(640, 200).Inset(120))
                        .Sorted(kGreetingOrder);
    greeter.jsonHolder = scene.link;
    // Starts both transparent and hidden, so showing the greeting takes two steps: making the
    // panel active and raising its opacity.
    greeter.panel = panel.Faded(0).Hidden();
    greeter.cutin = panel.Icon("Hero", Fill());
    // The chain ends in `Label`, so `userName` refers to the text and not to the banner behind it.
    greeter.userName = panel.Image("Banner", Bottom(320, 56).Moved(90, -14), Theme::Stroke)
                           .Label("UserName", Fill(40, 4), "", Theme::Text.Sized(30));
    scene.main.participatingCutinController = greeter;
}

void BuildHeader(Builder canvas, UIBtnObjects& screen)
{
    Builder header = Hud::BuildHeader(canvas, screen);
    // The guild names come from Hud::BuildHeader and are found by name; here they only gain their
    // clicks.
    header["PartyGuildName"].OnClick(screen, &UIBtnObjects::LhsGuildPush);
    header["EnemyGuildName"].OnClick(screen, &UIBtnObjects::RhsGuildPush);
    Hud::BuildScoreBoard(header, screen.score);
    Hud::BuildMemberCount(header, screen.members);

    // The sprites are loaded before the button is made, because it starts with the picture for
    // "off". Both are kept in the screen.
    screen.m_sprAutoButtonOn = Resources::GetSprite("Screen/autoOn");
    screen.m_sprAutoButtonOff = Resources::GetSprite("Screen/autoOff");
    Builder autoPlay =
        header.Icon("AutoPlayBtn", TopRight(62, 62).Inset(5), screen.m_sprAutoButtonOff)
            .OnClick(screen, &UIBtnObjects::AutoPlayPush);
    // Two views of the same node: one as the thing to press, the other as the picture it shows.
    screen.m_btnAutoPlay = autoPlay;
    screen.m_imgAutoButton = autoPlay;
}

// Builds the member button and two alternative rows beside it. `button` ties a caption and an icon
// to a method of the screen, so a new entry needs just one call.
void BuildUtilityRows(Builder area, UIBtnObjects& screen)
{
    namespace Icon = Theme::Icon;
    const auto button = [&](Builder row, std::string name, const Skin& icon, std::string caption,
                            void (UIBtnObjects::*push)()) {
        return Hud::UtilityButton(row, std::move(name), icon, std::move(caption))
            .OnClick(screen, push);
    };
    // The member button stands to the left of either row.
    const auto row = [&](std::string name) {
        // On a width of 640 the row is centred at 320 + 63 = 383 and runs from 131 to 635. The
        // member button runs from 7 to 129, so the two stay 2 apart; widening either one makes
        // them overlap.
        return Hud::BuildUtilityRow(area, std::move(name))
            .Placed(Bottom(504, Hud::kUtilityHeight).Moved(63, 0));
    };
    screen.m_btnGuildMembers =
        button(area, "GuildMembersBtn", Icon::People, "軍団員", &UIBtnObjects::GuildMembersPush)
            .Placed(BottomLeft(122, 74).Inset(7, 5));

    Builder plain = row("BottomArea");
    button(plain, "ChatBtn", Icon::Chat, "チャット", &UIBtnObjects::chatOn);
    button(plain, "LogBtn", Icon::Log, "履歴", &UIBtnObjects::logOn);
    button(plain, "OmikujiOnBtn", Icon::Fortune, "おみくじ", &UIBtnObjects::omikujiOn);
    button(plain, "ReloadBtnOld", Icon::Reload, "更新", &UIBtnObjects::setReload);
    screen.BottomArea = plain;

    // Takes the same place as the plain row and so starts hidden; with both shown, one would lie
    // on the other. It offers the exchange of front and rear where the plain row has the log.
    Builder full = row("UtilArea").Hidden();
    button(full, "ChangeVanguardBtn", Icon::Swap, "前後交代",
           &UIBtnObjects::changeVnaguardPanelOpen);
    button(full, "LogAndChatBtn", Icon::Chat, "チャット", &UIBtnObjects::chatOn);
    button(full, "OmikujiBtn", Icon::Fortune, "おみくじ", &UIBtnObjects::omikujiOn);
    screen.ReloadBtn = button(full, "ReloadBtn", Icon::Reload, "更新", &UIBtnObjects::setReload);
    screen.UtilArea = full;
}

void BuildSpCure(Builder area, UIBtnObjects& screen)
{
    Builder button = area.Button("SpCureBtn", TopRight(76, 76).Inset(6, 53), "SP\n回復",
                                 Theme::GreenButton.Captioned(Theme::Text.Sized(22).Spaced(0.8)))
                         .OnClick(screen, &UIBtnObjects::SpCurePush);
    // Gives the caption, which has two lines, the whole button except a margin of 6.
    button["Text"].Placed(Fill(6));
    screen.m_btnSpCure = button;
    screen.omikujiNumBadge = button.Badge("OmikujiNum", TopRight(32, 30).Moved(4, 10), "0");
}

/// Covers the commands while they are given for the player.
void BuildAutoPlayCover(Builder area, UIBtnObjects& screen)
{
    // Starts hidden, as the commands belong to the player at first.
    Builder cover = area.Panel("DispAutoPlay", Bottom(640, 262), "Hud/tray").Hidden();
    cover
        .Icon("Wheel", Top(52, 52).Moved(-150, -22).Pivoted(Align::Center),
              Theme::Icon::Reload.Tinted(Theme::Gold))
        .With<Spin>(-120);
    cover.Label("Word", Top(260, 64).Moved(20, -16), "自動戦闘中", Theme::Heading);
    // Calls the same method as the button in the header, so starting and stopping run through one
    // place.
    cover.Button("AutoPlayStopBtn", Top(300, 80).Inset(90), "手動に戻す", Theme::RedButton)
        .OnClick(screen, &UIBtnObjects::AutoPlayPush);
    // The ordinary utility rows lie beneath the cover, so the members and the chat are offered
    // again on the cover itself.
    Builder row = Hud::BuildUtilityRow(cover, "AutoButtons");
    Hud::UtilityButton(row, "GuildMembersBtn_Auto", Theme::Icon::People, "軍団員")
        .OnClick(screen, &UIBtnObjects::GuildMembersPush);
    Hud::UtilityButton(row, "ChatBtn_Auto", Theme::Icon::Chat, "チャット")
        .OnClick(screen, &UIBtnObjects::chatOn);
    screen.m_goDispAutoPlay = cover;
}

} // namespace

void BuildScreen(const GuildScene& scene)
{
    UIBtnObjects& screen = scene.screen;
    BuildStatusScreens(scene);
    BuildFieldSigns(scene);
    BuildGreeting(scene);
    BuildHeader(scene.canvas, screen);

    // Both parents are needed further down: the skill and art panels take the command area as well
    // as the pop-up root.
    Builder popups = Hud::BuildPopupRoot(scene.overlay, screen);
    screen.goPopupRoot = popups;
    Builder area = Hud::BuildCommandArea(scene.canvas, screen);
    BuildSpCure(area, screen);
    BuildUtilityRows(area, screen);
    Builder recovery =
        Hud::BuildRecovery(area, "HpRefillDead", "軍団が壊滅しました。回復して立て直しましょう");
    screen.HPRefillDeadBtn =
        recovery["HpRefillDeadBtn"].OnClick(screen, &UIBtnObjects::deadRecover);
    screen.HpRefillDead = recovery;
    Hud::BuildSkillPanel(area, popups, screen);
    Hud::BuildArtPanel(area, scene.overField, popups, screen);
    // Comes last, so that the cover is added to the area after everything it has to lie over.
    BuildAutoPlayCover(area, screen);
}
