/*
 * Registers the scene "GVC" and the fighter's template, and builds the scene's objects in code.
 * BuildRaid first makes the link, the controller and the screen and points them at one another,
 * then lets the other builders fill in the field, header, commands, enemies, cut-ins and panels.
 * Those builders pass results on through the screen and the controller, so their order matters: a
 * later one dereferences what an earlier one stored.
 */
#include "battle/raid/scene/RaidScene.h"

#include "battle/common/FighterLayout.h"
#include "battle/common/SetArtData.h"
#include "battle/common/panels/ChangeVanguard.h"
#include "battle/common/panels/DeckChange.h"
#include "battle/common/panels/MessagePanels.h"
#include "battle/common/scene/FieldBuilders.h"
#include "battle/common/scene/HudBuilders.h"
#include "battle/common/screen/EternalArts.h"
#include "battle/raid/field/GvcBackActionSpliter.h"
#include "battle/raid/field/GvcFormation.h"
#include "battle/raid/link/RaidTables.h"
#include "battle/raid/scene/RaidBuilders.h"
#include "battle/raid/screen/GvcArtAction.h"
#include "battle/raid/screen/GvcSkillAction.h"
#include "battle/raid/screen/GvcUIBtnObjects.h"
#include "engine/animation/Animator.h"
#include "engine/data/Text.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

namespace {

using Hud::Side;

/// The point from which the own side's boxes count.
constexpr Vec2 kLeftBoxes{-352, 50};
/// Wide enough for a long name at its full size, and yet every two boxes, in either row, leave a
/// gap.
constexpr Place kBox = Centered(134, 48);
constexpr int kOwnRearSlot = 6;
// The text tells the player that the change costs no SP and, in smaller type, that it is open
// until 10 seconds before the start.
constexpr ChangeVanguard::Wording kWording{"(消費SPなし<size=20>※開始10秒前まで</size>)", false};

void BuildFighter(Builder fighter)
{
    Animator& clips = Field::BuildFighter(fighter);
    auto& player = fighter.Add<GvcActionSpliter>();
    // Connects the clips' events to the action player, which therefore has to be added first.
    Field::BindFighter(clips, player);
    // A raid has no castle to take the blow of a siege attack.
    clips.On("endSiegeAttack", player, [](const JsonValue&) {});
    // The list of flashes belongs to GvcBackActionSpliter, so a flash added there gets its hidden
    // sprite here under the same name.
    for (const auto& flash : GvcBackActionSpliter::kFlashes) {
        fighter.Sprite(flash.name, "Field/skill_effect", {0.12, 0.14}, 60).Hidden();
    }
}

void BuildField(Builder root, GvcFormation& formation, SkillPanel& skills)
{
    Field::BuildBackground(root);
    const Builder left = Field::BuildSide(root, true);
    // Slot numbers start at 1 and positions at 0: the first fighter gets slot 1 and
    // kSlotPositions[0]. That table needs at least as many entries as lhsList.
    for (int index = 0; index < std::ssize(formation.lhsList); ++index) {
        formation.lhsList[index] =
            Field::BuildSlot(left, true, index + 1, FighterLayout::kSlotPositions[index]);
    }
    // The player's own place in the rear row stands apart from lhsList and has a badge reading
    // "rear guard".
    Builder myself = Field::BuildSlot(left, true, kOwnRearSlot, {-0.5, 0.45});
    myself.Child("RearBadge")
        .WorldCanvas("Canvas", {64, 28}, {-0.17, 0.13})
        .Sorted(SortingLayer::Effects)
        .Badge("Badge", Fill(), "後衛");
    formation.LhsBackMyself = myself;
    formation.LhsBackOther = root.Child("lhs_back_other", {-0.16, -0.26});
    formation.LhsBack = root.Child("lhs_back");
    Field::BuildHitEffects(root);
    Field::BuildCutins(root, skills);
}

void BuildFieldSigns(Builder field, GvcUIBtnObjects& screen, GvcMain& main)
{
    // Under the status boxes, which the player opens to read: in the rear row the upper left one
    // reaches under the own side's first art.
    main.lhsEternals = Hud::BuildEternalArts(field, Side::Own);
    main.rhsEternals = Hud::BuildEternalArts(field, Side::Enemy);
    // Both sides' boxes hang under this one hidden wrapper, so showing or hiding it switches them
    // together.
    Builder status = field.Child("StatusScreenWrapper", Fill()).Hidden();
    Builder left = status.Child("LeftStatus", kLeftBoxes);
    const auto box = [&](std::string name) {
        Builder made = Hud::BuildStatusBox(left, std::move(name), Side::Own).Placed(kBox);
        Hud::AddStatusPoints(made, Hud::StatusRows::Compact);
        return made;
    };
    for (std::size_t index = 0; index < screen.leftBoxes.size(); ++index) {
        screen.leftBoxes[index] = box(fmt::format("Lhs{}Status", index + 1));
    }
    // Offset from kLeftBoxes: (-352 + 110, 50 - 55) puts it at (-242, -5) in the wrapper.
    screen.LhsBackStatus = box("LhsBackStatus").At({110, -55});
    screen.StatusScreen = status;
    // Empty for now; BuildEnemySide puts the enemies' boxes into it.
    screen.rightStatus = status.Child("RightStatus");

    Hud::BuildCombo(field, screen, Side::Own);
    // Looked up by name, so it must follow BuildCombo, which makes the object.
    screen.combo = field["ComboLeft"];
    screen.ComboFailure = field.Title("ComboFailure", TopLeft(210, 50), "コンボ失敗").Hidden();
    screen.NotifyBtn =
        Hud::BuildNotifyButton(field).OnClick(screen, &GvcUIBtnObjects::notifyToMember);
    // Sets the button active here, whatever state the shared builder left it in.
    screen.NotifyBtn->SetActive(true);
}

Builder BuildHeader(Builder canvas, GvcUIBtnObjects& screen)
{
    Builder header = Hud::BuildHeader(canvas, screen);
    header.Icon("Crest", TopRight(44, 44).Inset(14), Theme::Icon::Flame.Tinted(Theme::Gold));
    Hud::BuildMemberCount(header, screen.members);
    const TextStyle caption = Theme::Caption.Sized(22);
    screen.stageClassText = header.Label("StageClassText", TopLeft(200, 32).Inset(46, 75), "",
                                         caption.Aligned(Align::Left));
    screen.stageNameText = header.Label("StageNameText", TopRight(170, 32).Inset(76, 75), "",
                                        caption.Aligned(Align::Right));
    // Assigns the whole list, so it must run before BuildCommands, which appends to it; run
    // afterwards, it would drop those buttons. NotifyBtn has to exist already, which
    // BuildFieldSigns sees to.
    screen.utilityButtons = {header["HomeButton"], screen.NotifyBtn};
    return header;
}

void BuildCommands(const Hud::Canvases& canvases, GvcUIBtnObjects& screen)
{
    Builder popups = Hud::BuildPopupRoot(canvases.overlay, screen);
    Builder area = Hud::BuildCommandArea(canvases.screen, screen);
    Builder row = Hud::BuildUtilityRow(area, "UtilArea");
    // Makes a button in the utility row, ties it to a method of the screen and records it in
    // utilityButtons. It returns the entry, so that a button needed by name, such as ReloadBtn,
    // can be kept as well.
    const auto add = [&](std::string name, const Skin& icon, std::string caption, auto handler) {
        return screen.utilityButtons.emplace_back(
            Hud::UtilityButton(row, std::move(name), icon, std::move(caption))
                .OnClick(screen, handler));
    };
    add("StatusBtn", Theme::Icon::Info, "戦況", &GvcUIBtnObjects::switchStatusScreen);
    add("ChangeVanguardBtn", Theme::Icon::Swap, "前後交代",
        &GvcUIBtnObjects::changeVnaguardPanelOpen);
    add("LogAndChatBtn", Theme::Icon::Chat, "チャット", &GvcUIBtnObjects::chatOn);
    screen.ReloadBtn = add("ReloadBtn", Theme::Icon::Reload, "更新", &GvcUIBtnObjects::setReload);
    Hud::BuildSkillPanel(area, popups, screen);
    Hud::BuildArtPanel(area, canvases.field, popups, screen);
}

// Lays a table entry over a label that is already built. Without an entry the label stays as it
// was. Size and line spacing fall back to the label's own values, whereas text and position are
// taken from the entry without such a fallback. A font size of 27.8 becomes 27, and "a<br>b"
// becomes two lines.
void Restyle(Label& label, const JsonObject& style)
{
    if (style) {
        const JsonObject position = style.GetObject("position");
        label.format.size = std::trunc(style.GetFloat("font_size", label.format.size));
        label.format.lineSpacing = style.GetFloat("line_spacing", label.format.lineSpacing);
        label.SetText(ReplaceAll(style.GetString("text"), "<br>", "\n"));
        label.GetObject().SetPosition({position.GetFloat("x"), position.GetFloat("y")});
    }
}

void BuildPanels(Builder overlay, GvcUIBtnObjects& screen, GvcJsonHolder& link)
{
    // A function and not a snapshot: the panels that hold it get the points, the row and the cost
    // as they stand at the moment of asking. It refers to the screen, whose MainInstance must be
    // set before the first call.
    const PlayerSource player = [&screen] {
        const GvcMain& main = *screen.MainInstance;
        return PlayerState{
            .id = main.playerID,
            .sp = {main.sp, main.spMax},
            .isVanguard = main.PlayerIsVangurad,
            .isBattleTime = screen.IsBattleTime,
            .rowChangeCost =
                main.Context.GetObject("party_sequence_change").Get("use_sp").AsNumber()};
    };

    auto& decks = screen.GetObject().Add<DeckChange>();
    decks.connector = link;
    decks.player = player;
    decks.requestDeckList = [&link] { return link.DeckChangePopupReceiver(); };
    decks.openers = screen.DeckChangeOpeners();
    BuildDeckPanel(overlay, decks);
    // Read once, while the scene is being built, so a table downloaded later has no effect until
    // the scene is built again. It comes after BuildDeckPanel because the entries override the
    // labels of a finished panel.
    const JsonObject texts = RaidTables::Read(RaidTables::TEXT_JSON);
    Restyle(*decks.mainText, texts.GetObject("deck_change_main_text"));
    Restyle(*decks.frameText, texts.GetObject("deck_change_frame_text"));
    screen.deckChange = decks;

    // Shares the link and the player source with the deck panel, so both judge by the same points
    // and row.
    auto& partyOrder = screen.GetObject().Add<ChangeVanguard>();
    partyOrder.connector = link;
    partyOrder.player = player;
    partyOrder.wording = kWording;
    BuildPartyOrderPanel(overlay, partyOrder);
    screen.partyOrder = partyOrder;

    screen.ChatPanel = BuildChatPanel(overlay, link).GetObject();
    GVGBattleLogManager& log = BuildLogPanel(overlay, link);
    // The enemy's entries, and those with no picture to ask for, show no icon.
    log.lacksIcon = [](const JsonObject& entry) {
        return entry.GetString("guild_data_id") == "0" || entry.GetString("img").empty();
    };
    screen.LogPanel = log.GetObject();
    // Each panel carries the tab that opens the other, so the tabs can be added only once both
    // panels exist.
    BuildLogTab(*screen.ChatPanel).OnClick(screen, &GvcUIBtnObjects::logOn);
    BuildChatTab(*screen.LogPanel).OnClick(screen, &GvcUIBtnObjects::chatOn);
}

void BuildRaid(Builder root)
{
    const Hud::Canvases canvases = Hud::BuildCanvases(root);
    // SetArtData must sit on the same object as GvcMain, which looks it up on its own object.
    Builder gameManager = root.Child("GameManager").With<SetArtData>();
    auto& link = root.Child("JsonDataHolder").Add<GvcJsonHolder>();
    auto& main = gameManager.Add<GvcMain>();
    auto& screen = canvases.screen.Add<GvcUIBtnObjects>();
    // These references are set before any builder below runs, since several of them reach the
    // screen or the link through the controller.
    link.MainClass = main;
    link.uiObjects = screen;
    main.AllData = link;
    main.uiObjects = screen;
    main.formation = gameManager.Add<GvcFormation>();
    main.formation->main = main;
    main.loading = Hud::BuildLoadingCover(root);
    screen.connector = link;
    screen.MainInstance = main;
    // Both panels are needed early: BuildField dereferences the skill panel, and BuildEnemySide
    // takes the enemy's signs from the art panel.
    screen.skillPanel = canvases.screen.Add<GvcSkillAction>(link);
    screen.artPanel = canvases.screen.Add<GvcArtAction>(link);

    // Stands first because it makes NotifyBtn, which the header lists, and the right-hand status
    // holder, which the enemy side fills.
    BuildFieldSigns(canvases.field, screen, main);
    const Builder header = BuildHeader(canvases.screen, screen);
    BuildCommands(canvases, screen);
    BuildField(root, *main.formation, *screen.skillPanel);
    // Follows the header, where the gauge hangs, and the commands, where the art panel is built.
    BuildEnemySide(root, header, main);
    BuildRaidCutins(canvases.overlay, main);
    BuildPanels(canvases.overlay, screen, link);
    Hud::BuildNotices(canvases.overlay, screen);
}

} // namespace

void RegisterRaid()
{
    // Registers the templates together with the scene, so that they are known by the time the
    // scene asks for them.
    Resources::RegisterTemplate(GvcFormation::kFighter, BuildFighter);
    RegisterEnemyModels();
    Scenes::RegisterBundled("GVC", BuildRaid);
}
