/*
 * Assembles the duel scene in code and registers it together with the two fighter templates.
 * BuildDuel first creates the link, the controller and the screen and points them at one another,
 * then passes them to the builders, which add the visible parts and store references to them in
 * the same objects. Clicks lead to PVBtnReceiver, which calls the link; the chat, the log and the
 * fortune panel are joined to the link directly. Server data arrives later, so the callbacks made
 * here look values up when they are called.
 */
#include "battle/pvp/scene/DuelScene.h"

#include "battle/common/FighterLayout.h"
#include "battle/common/panels/MessagePanels.h"
#include "battle/common/scene/FieldBuilders.h"
#include "battle/common/scene/HudBuilders.h"
#include "battle/common/screen/EternalArts.h"
#include "battle/pvp/field/PVActionSpliter.h"
#include "battle/pvp/field/PVFormation.h"
#include "battle/pvp/link/PVJsonHolder.h"
#include "battle/pvp/screen/PVBtnReceiver.h"
#include "battle/pvp/screen/PVMain.h"
#include "battle/pvp/screen/PVPanels.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "fortune/OmikujiManager.h"

#include <fmt/format.h>

namespace {

using Hud::Side;

// Flips x and keeps y: a slot at (120, 40) on the left gets its counterpart at (-120, 40) on the
// right. The same factor, used as a scale, turns a fighter round.
constexpr Vec2 kMirror{-1, 1};
/// The points from which the status boxes of each side count, with room for the outermost frames
/// beside the screen's sides, and the room that each box has.
constexpr Vec2 kLeftBoxes{2, 56};
constexpr Vec2 kRightBoxes{392, 104};
constexpr Place kBox = Centered(104, 74);

// Builds one fighter for a template. BindFighter joins the shared clip events to the player, and
// the two events added here are those that this function handles by itself. Their handlers hold
// the player by reference, so they must not be called after the fighter is gone.
void BuildFighter(Builder fighter)
{
    Animator& clips = Field::BuildFighter(fighter);
    auto& player = fighter.Add<PVActionSpliter>();
    Field::BindFighter(clips, player);
    // A beam is one of the fighter's objects, named by the clip.
    clips
        .On("AppearBeam", player,
            [&player](const JsonValue& beam) {
                player.AppearBeam(player.GetObject().FindDescendant(beam.AsString()));
            })
        .On("AppearMeteor", player,
            [&player](const JsonValue& effect) { player.AppearMeteor(effect.AsString()); });
}

// Fills both lists of the formation, index by index. The lists are written in place and not grown,
// so they and kSlotPositions need at least kSlotsPerSide entries.
void BuildField(Builder root, PVFormation& formation, SkillPanel& skills)
{
    Field::BuildBackground(root);
    const Builder left = Field::BuildSide(root, true);
    const Builder right = Field::BuildSide(root, false);
    for (int index = 0; index < PVFormation::kSlotsPerSide; ++index) {
        const Vec2 place = FighterLayout::kSlotPositions[index];
        // Slots are numbered from 1 while the lists count from 0: index 0 holds slot 1 on either
        // side.
        formation.lhsList[index] = Field::BuildSlot(left, true, index + 1, place);
        formation.rhsList[index] = Field::BuildSlot(right, false, index + 1, place * kMirror);
    }
    Field::BuildHitEffects(root);
    Field::BuildCutins(root, skills);
}

// The size of OlderScreen::Boxes decides how many boxes are built. Names count from 1, so the
// prefix "lhs" at index 0 gives "lhs_1_status".
OlderScreen::Boxes BuildBoxes(Builder parent, std::string_view prefix, Side side)
{
    OlderScreen::Boxes boxes;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        Builder box =
            Hud::BuildStatusBox(parent, fmt::format("{}_{}_status", prefix, index + 1), side);
        Hud::AddStatusPoints(box.Placed(kBox));
        boxes[index] = box;
    }
    return boxes;
}

// Builds what lies on the field canvas and hands each part to its user: the boxes, the combo signs
// and the notify button to the screen, the eternal arts to the controller, which shows them on
// each AutoRefresh.
void BuildFieldSigns(Builder field, PVBtnReceiver& screen, PVMain& main)
{
    Hud::BuildStatusSwitch(field).OnClick(screen, &PVBtnReceiver::switchStatusScreen);
    // Both groups of boxes hang under this one object, so switchStatusScreen can toggle them
    // together. PVMain::Initialize hides it when the battle starts.
    Builder status = field.Child("status_screen", Fill());
    screen.older.StatusScreen = status;
    screen.older.leftBoxes = BuildBoxes(status.Child("left_status", kLeftBoxes), "lhs", Side::Own);
    screen.older.rightBoxes =
        BuildBoxes(status.Child("right_status", kRightBoxes), "rhs", Side::Enemy);

    Hud::BuildCombo(field, screen, Side::Own);
    Hud::BuildCombo(field, screen, Side::Enemy);
    main.lhsEternals = Hud::BuildEternalArts(field, Side::Own);
    main.rhsEternals = Hud::BuildEternalArts(field, Side::Enemy);
    screen.NotifyBtn =
        Hud::BuildNotifyButton(field).OnClick(screen, &PVBtnReceiver::notifyToMember);
}

// The popups get their root on the overlay canvas and the command area goes on the screen canvas.
// The skill and art panels need both, so the two roots are made before them.
void BuildCommands(const Hud::Canvases& canvases, PVBtnReceiver& screen)
{
    Builder popups = Hud::BuildPopupRoot(canvases.overlay, screen);
    Builder area = Hud::BuildCommandArea(canvases.screen, screen);
    Builder note = area.Image("pvp_sp_recover", TopRight(76, 72).Inset(6, 55), Theme::Well);
    note.Label("Text", Fill(4), "SP自動\n回復", Theme::Small.Colored(Theme::Sky).Spaced(0.85));
    screen.older.spRecoverNote = note;

    Builder row = Hud::BuildUtilityRow(area, "BottomArea");
    Hud::UtilityButton(row, "ChatBtn", Theme::Icon::Chat, "チャット")
        .OnClick(screen, &PVBtnReceiver::chatOn);
    Hud::UtilityButton(row, "LogBtn", Theme::Icon::Log, "履歴")
        .OnClick(screen, &PVBtnReceiver::logOn);
    screen.older.OmikujiOnBtn =
        Hud::UtilityButton(row, "omikuji_pop_btn", Theme::Icon::Fortune, "おみくじ")
            .OnClick(screen, &PVBtnReceiver::omikujiOn);
    screen.ReloadBtn = Hud::UtilityButton(row, "ReloadBtn", Theme::Icon::Reload, "更新")
                           .OnClick(screen, &PVBtnReceiver::setReload);

    Hud::BuildSkillPanel(area, popups, screen);
    Hud::BuildArtPanel(area, canvases.field, popups, screen);
}

void BuildPanels(Builder root, Builder overlay, PVBtnReceiver& screen, PVJsonHolder& link)
{
    // The id is fetched through a function because playerID is still 0 while the scene is being
    // built; PVMain::Initialize sets it from the first context.
    ChatManager& chat = BuildSlidingChat(overlay, [&link] { return link.MainClass->playerID; });
    // bind_front keeps the link's address, not a copy of the link, so the link has to live as long
    // as the chat and the log can call it.
    chat.request = std::bind_front(&PVJsonHolder::RecieveText, &link);
    chat.post = std::bind_front(&PVJsonHolder::SendText, &link);
    screen.ChatPanel = chat.GetObject();
    screen.LogPanel =
        BuildSlidingLog(overlay, std::bind_front(&PVJsonHolder::GetSituation, &link)).GetObject();

    // The fortune manager sits on the screen's own object. It is tied in both directions: it asks
    // the link through Connector, and the link writes counts and draws back through fortunePanel.
    auto& fortune = screen.GetObject().Add<OmikujiManager>();
    fortune.Connector = link;
    fortune.refused.Wire(screen, &PVBtnReceiver::ErrorPopUpOpen);
    Hud::BuildFortune(overlay, root, fortune);
    // The run that collects fortunes leads back to the guild battle only.
    fortune.ToSoloBtn->SetActive(false);
    link.fortunePanel = fortune;
}

// The order matters. BuildField dereferences the formation and the skill panel, and BuildPanels
// needs the link, so the components are created and joined before any of the builders below runs.
void BuildDuel(Builder root)
{
    const Hud::Canvases canvases = Hud::BuildCanvases(root);
    Builder gameManager = root.Child("GameManager");
    Builder uiManager = root.Child("UIManager");
    auto& link = root.Child("JsonDataHolder").Add<PVJsonHolder>();
    auto& main = gameManager.Add<PVMain>();
    auto& screen = uiManager.Add<PVBtnReceiver>();

    link.MainClass = main;
    link.uiManager = screen;
    main.AllData = link;
    main.uiManager = screen;
    main.formation = gameManager.Add<PVFormation>();
    main.formation->main = main;
    main.loading = Hud::BuildLoadingCover(root);
    main.loading.LoadingTipsText->SetText("計略と奥義を使い、敵の前衛をすべて倒そう。");
    screen.Connector = link;
    screen.older.canvases = {canvases.screen, canvases.overlay};
    // The panels take the link in their constructors and reach the player's points through
    // link.MainClass, which has been set above.
    screen.skillPanel = uiManager.Add<PVSkillPanel>(link);
    screen.artPanel = uiManager.Add<PVArtPanel>(link);

    BuildFieldSigns(canvases.field, screen, main);
    Builder header = Hud::BuildHeader(canvases.screen, screen);
    header.Icon("Crest", TopRight(44, 44).Inset(14), Theme::Icon::Swords.Tinted(Theme::Gold));
    Hud::BuildScoreBoard(header, screen.score);
    screen.score.ShowTitle("武功");
    Hud::BuildMemberCount(header, screen.members);
    BuildCommands(canvases, screen);
    BuildField(root, *main.formation, *screen.skillPanel);
    BuildPanels(root, canvases.overlay, screen, link);
    Hud::BuildNotices(canvases.overlay, screen);

    // The duel writes its numbers without separators.
    screen.hpMeter.groupsDigits = false;
    screen.attackPower.groupsDigits = false;
    screen.defensePower.groupsDigits = false;
    screen.score.groupsDigits = false;
}

} // namespace

// Both templates share BuildFighter; "JobPVR" passes it a builder mirrored by kMirror, so a change
// to the fighter shows in both.
void RegisterDuel()
{
    Resources::RegisterTemplate("Sprites/job/JobPV", BuildFighter);
    Resources::RegisterTemplate("Sprites/job/JobPVR",
                                [](Builder fighter) { BuildFighter(fighter.Scaled(kMirror)); });
    Scenes::RegisterBundled("PVP", BuildDuel);
}
