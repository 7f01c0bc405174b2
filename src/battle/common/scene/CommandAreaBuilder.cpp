/*
 * Builds the player's command area at the foot of the battle screen: chat line and status, the
 * button sets for front, rear and rear siege, and the HP recovery panel. Handles to what changes
 * later are stored in the BattleScreen and its panels, and taps are bound to their methods. The
 * button sets and the recovery panel share one place and start hidden. The sets are built before
 * the deck change buttons, which become their children. BuildRecovery and the utility functions
 * bind no taps and leave that to their callers.
 */
#include "battle/common/scene/HudBuilders.h"
#include "battle/common/screen/ArtPanel.h"
#include "battle/common/screen/BattleScreen.h"
#include "battle/common/screen/ChatLine.h"
#include "battle/common/screen/SkillPanel.h"
#include "engine/animation/Animator.h"

namespace {

// Shared by the button sets and the recovery panel, so that one can stand in for the other; raised
// to leave the utility row free beneath.
constexpr Place kMiddle = Bottom(640, 176).Moved(0, Hud::kUtilityHeight);
constexpr TextStyle kCommandWord = Theme::Heading.Colored(Color::White()).Sized(46);

/// How one row's set of buttons differs from the others.
struct Row {
    const char* name;
    const char* attackName;
    const char* skillName;
    const char* artName;
    const char* attackWord;
    const char* attackNote;
    const char* attackPicture;
    bool isVanguard;
};

constexpr Row kFront{"FrontBtns", "FrontAttackBtn", "FrontSkillBtn", "FrontArtBtn",
                     "攻撃",      "前衛の一撃",     "Hud/attack",    true};
constexpr Row kRear{"RearBtns", "RearAttackBtn", "RearSkillBtn", "RearArtBtn",
                    "攻撃",     "後衛の援護",    "Hud/support",  false};
constexpr Row kRearSiege{
    "RearSiegeBtns", "RearAttackSiegeBtn", "RearSiegeSkillBtn", "RearArtSiegeBtn",
    "攻城",          "城を攻める",         "Hud/support",       false};

// The two figures meet at the slash: in a track 222 wide the numerator ends at 102, the slash
// takes 103 to 119 and the denominator starts at 120. Any name but "Hp" is labelled SP.
PointMeter BuildMeter(Builder status, const std::string& name, float y, Color color)
{
    Builder row = status.Child(name + "Row", TopLeft(262, 36).Moved(84, y));
    row.Label("Word", Left(38, 36), name == "Hp" ? "HP" : "SP", Theme::Caption.Sized(22));
    Builder track = row.Image("Track", Right(222, 30), Theme::GaugeTrack);
    const TextStyle figure = Theme::Text.Sized(22);
    PointMeter meter;
    // Pivoted at the left, so that a change of its horizontal scale leaves the left end in place.
    meter.gauge = track.Image(name + "Gauge", Centered(216, 24).Pivoted(Align::Left),
                              Theme::GaugeFill.Tinted(color));
    meter.numerator =
        track.Label(name + "Numerator", Left(96, 30).Inset(6), "", figure.Aligned(Align::Right));
    track.Label("Slash", Centered(16, 30), "/", figure);
    meter.denominator =
        track.Label(name + "Denominator", Right(96, 30).Inset(6), "", figure.Aligned(Align::Left));
    return meter;
}

PowerLabel BuildPower(Builder status, const std::string& name, float y, const Skin& icon)
{
    // The icon large enough to tell the sword from the shield in the smallest window too; the
    // row ends short of the guild battle's SP recovery.
    Builder row = status.Child(name + "Row", TopLeft(204, 36).Moved(352, y));
    row.Icon("Icon", Left(32, 32), icon.Tinted(Theme::Gold));
    // Plus and minus lie on the same spot, so text in both at once would overlap. At first plus
    // holds the zero and minus is empty.
    const Place change = Right(96, 32);
    const TextStyle small = Theme::Small.Aligned(Align::Left);
    return {.base = row.Label(name + "Pow", Left(70, 32).Moved(34, 0), "0",
                              Theme::Text.Sized(22).Aligned(Align::Right)),
            .plus = row.Label(name + "PlusPow", change, "[± 0]", small.Colored(Theme::Leaf)),
            .minus = row.Label(name + "MinusPow", change, "", small.Colored(Theme::Flame))};
}

Builder RowMark(Builder status, std::string name, std::string word, const Skin& face)
{
    Builder mark = status.Image(std::move(name), Left(72, 72).Inset(8), face).Hidden();
    mark.Label("Word", Fill(8), std::move(word), Theme::Caption.Sized(25));
    return mark;
}

void BuildPlayerStatus(Builder area, BattleScreen& screen)
{
    Builder line = area.Image("ChatLine", Top(624, 34).Inset(12), Theme::Well);
    line.Icon("Icon", Left(24, 24).Inset(10), Theme::Icon::Chat.Tinted(Theme::Gold));
    auto& chat = line.Add<ChatLine>();
    // The mask cuts a line that is longer than the window, as the unfitted text is not shrunk to
    // it.
    chat.label =
        line.Child("Window", Fill({.left = 42, .right = 8}))
            .Masked()
            .Label("ExpressLabel", Fill(), "", Theme::Small.Aligned(Align::Left).Unfitted());
    chat.label->fadesCutLetters = true;
    screen.chatLine = chat;

    Builder status = area.Child("PlayerStatus", Top(640, 82).Inset(50));
    screen.VanIcon = RowMark(status, "VanIcon", "前衛", Theme::RedButton.roundFace);
    screen.BackIcon = RowMark(status, "BackIcon", "後衛", Theme::BlueButton.roundFace);
    screen.hpMeter = BuildMeter(status, "Hp", -4, Theme::Leaf);
    screen.hpMeter.groupsDigits = true;
    screen.spMeter = BuildMeter(status, "Sp", -42, Theme::Sky);
    screen.attackPower = BuildPower(status, "Atk", -4, Theme::Icon::Sword);
    screen.defensePower = BuildPower(status, "Def", -42, Theme::Icon::Shield);
}

CommandBtnObj CommandButton(Builder button, std::string word)
{
    CommandBtnObj group;
    group.btn = button.Tappable();
    group.btnDescription =
        button.Label("Description", Bottom(150, 58).Inset(8), std::move(word), kCommandWord);
    group.KeepCaptionColours();
    return group;
}

void BuildArtButton(Builder set, const Row& row, ArtPanel& arts)
{
    Builder button = set.Image(row.artName, Right(176, 156).Inset(10), "Hud/art")
                         .OnClick(arts, &ArtPanel::ArtsPush);
    // The three badges share one corner and start hidden; two shown together would overlap.
    const auto badge = [&](std::string name, std::string word) {
        return button.Badge(std::move(name), TopRight(96, 32).Moved(4, 8), std::move(word))
            .Hidden();
    };
    arts.commandButtons.push_back(
        {.group = CommandButton(button, "奥義"),
         .canBadge = badge("ArtCanBadge", "使用可"),
         .preBadge = badge("ArtPreBadge", "準備中"),
         .nowBadge = badge("ArtNowBadge", "発動中").With<Animator>("Hud/Flourishes", "pulse")});
}

// Appends one entry each to skillGroups and attackGroups, and to the art panel's list if there is
// a panel, so the order of the calls fixes the order of the entries: front, rear, rear siege.
// Across 640 units the skill button takes 10 to 186, attack 194 to 446 and art 454 to 630.
Builder BuildRowButtons(Builder middle, const Row& row, BattleScreen& screen)
{
    Builder set = middle.Child(row.name, Fill()).Hidden();

    Builder skill = set.Image(row.skillName, Left(176, 156).Inset(10), "Hud/skill")
                        .OnClick(screen.skillPanel, &SkillPanel::SkillBtnPush);
    screen.skillGroups.push_back(CommandButton(skill, "計略"));

    // The row is captured by reference, which holds because the rows are constants with static
    // lifetime; a local Row would be gone by the first tap.
    Builder attack = set.Image(row.attackName, Centered(252, 172), row.attackPicture)
                         .OnClick(screen, [&screen, &row] { screen.AttackPush(row.isVanguard); });
    CommandBtnObj group = CommandButton(attack, row.attackWord);
    // Enlarges and lifts the caption that CommandButton made, to leave room for the sub-label at
    // the foot.
    attack["Description"].Placed(Bottom(200, 68).Inset(33)).Get<Label>().format.size = 56;
    group.subLabel =
        attack.Label("SubLabel", Bottom(200, 28).Inset(12), row.attackNote, Theme::Small);
    // Called again because the sub-label was not yet in the group when CommandButton called it.
    group.KeepCaptionColours();
    group.BtnEnable();
    screen.attackGroups.push_back(group);

    // Checked once, while building, so the art panel has to be set on the screen before this runs.
    if (screen.artPanel) {
        BuildArtButton(set, row, *screen.artPanel);
    }
    return set;
}

/// It stands above the row's buttons, at the foot of the field, between the HP bars of the two
/// lowest fighters and above the message.
Builder DeckChangeButton(Builder set, std::string name, BattleScreen& screen)
{
    // The button's upper edge lies 224 above the top of a set 176 high, so it spans 340 to 400
    // above the set's foot.
    return set
        .Button(std::move(name), Top(160, 60).Moved(0, 224), "デッキ変更",
                Theme::GoldButton.Sized(28))
        .OnClick(screen, &BattleScreen::deckChangePush)
        .Hidden();
}

} // namespace

Builder Hud::BuildCommandArea(Builder canvas, BattleScreen& screen)
{
    Builder area = canvas.Panel("CommandArea", Bottom(640, kCommandHeight), "Hud/commandArea");
    BuildPlayerStatus(area, screen);

    Builder middle = area.Child("MiddleBtns", kMiddle).Faded(1);
    screen.MiddleBtns = middle;
    screen.FrontBtns = BuildRowButtons(middle, kFront, screen);
    screen.RearBtns = BuildRowButtons(middle, kRear, screen);
    screen.RearSiegeBtns = BuildRowButtons(middle, kRearSiege, screen);
    // As children of their sets, these buttons are out of sight whenever the set is hidden. The
    // siege set gets none.
    screen.FrontDeckChangeBtn = DeckChangeButton(*screen.FrontBtns, "FrontDeckChangeBtn", screen);
    screen.RearDeckChangeBtn = DeckChangeButton(*screen.RearBtns, "RearDeckChangeBtn", screen);

    Builder recovery =
        BuildRecovery(area, "HpRefill", "退却中です。HPを回復して戦列に戻りましょう");
    // BuildRecovery names its button after the panel, hence "HpRefillBtn"; a change of the panel's
    // name has to be followed here.
    screen.HPRefillBtn = recovery["HpRefillBtn"].OnClick(screen, &BattleScreen::ownRecover);
    screen.HpRefill = recovery;
    return area;
}

Builder Hud::BuildRecovery(Builder area, const std::string& name, std::string notice)
{
    Builder panel = area.Panel(name, kMiddle, Theme::RedLacquer).Hidden();
    panel.Label("Notice", Top(580, 36).Inset(22), std::move(notice), Theme::Text.Sized(24));
    panel.Button(name + "Btn", Bottom(340, 88).Inset(22), "HP回復", Theme::GreenButton.Sized(38));
    return panel;
}

Builder Hud::BuildUtilityRow(Builder area, std::string name)
{
    return area.Child(std::move(name), Bottom(640, kUtilityHeight)).Row(4);
}

Builder Hud::UtilityButton(Builder row, std::string name, const Skin& icon, std::string caption)
{
    Builder button = row.Button(std::move(name), Centered(122, 74), std::move(caption),
                                Theme::BlackButton.Captioned(Theme::Small));
    // The caption moves to a strip at the foot, which frees the upper part for the icon.
    button["Text"].Placed(Bottom(110, 26).Inset(7));
    button.Icon("Icon", Top(34, 34).Inset(8), icon.Tinted(Theme::PaleGold));
    return button;
}
