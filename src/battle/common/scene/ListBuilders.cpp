/*
 * Builds the hidden card list and art list, the pop-up that goes with each, and the timer and
 * badges that tell of arts over the field. The two public builders take the panels from the
 * screen, so both panels must exist before they run. Builders return or store handles in the
 * panels' fields, and the panels later fill in texts, switch parts on and off and receive the
 * clicks. Much is built in pairs on one spot, where the panel's state decides which of the two is
 * seen.
 */
#include "battle/common/scene/HudBuilders.h"
#include "battle/common/screen/ArtPanel.h"
#include "battle/common/screen/BattleScreen.h"
#include "battle/common/screen/SkillPanel.h"
#include "engine/animation/Animator.h"

namespace {

constexpr Vec2 kCardSize{118, 166};
// Six wider than a card, which leaves that much between neighbours.
constexpr float kCardPitch = 124;
constexpr float kListHeight = 262;
// Shared by both lists, so that their 戻る buttons, of equal size, come out in the same spot.
constexpr Place kListFoot = Bottom(640, 76).Inset(4);

/// Where a row of dots begins, from the point by which the pager centres it.
struct DotRow {
    int count;
    float firstX;
    float pitch;
};
// The offsets in ArtPager.cpp cancel firstX: with one page the row is moved by 93 and its only dot
// stands at 0. With five it is moved by 30, and the dots run from -63 to 65. Change the two
// together.
constexpr DotRow kSmallDots{ArtPager::ART_PAGE_OLD_LIMIT, -93, 32};
// Nine dots run from -140 to 140 and need no shift. With six the pager moves the row by 52.5, so
// they run from -87.5 to 87.5.
constexpr DotRow kExtendedDots{ArtPager::ART_PAGE_NEW_LIMIT, -140, 35};

/// Takes the place of the command buttons and the row under them.
Builder List(Builder area, std::string name)
{
    return area.Panel(std::move(name), Bottom(640, kListHeight), "Hud/tray").Hidden();
}

/// The sheet that both pop-ups are laid out on.
struct Sheet {
    // The root must stay the first member: members are initialised in the order of declaration,
    // and the other two are built on it.
    Builder root;
    Builder icon;
    Builder text;

    // Only the label inside the well is kept, since the well itself does not change. The sheet
    // starts hidden, and its owner opens it through the root.
    Sheet(Builder popups, const std::string& kind)
        : root(popups.Panel(kind + "PopUp", Centered(580, 500).Moved(0, 90), Theme::Scroll)),
          icon(root.Image(kind + "Icon", TopLeft(150, 150).Moved(36, -112))),
          text(root.Image("Well", TopRight(346, 150).Moved(-36, -112), Theme::PaperWell)
                   .Label(kind + "DesText", Fill(14, 10), "", Theme::InkParagraph))
    {
        icon.Image("Frame", Fill(-4), Theme::Frame);
        root.Image("TitleBar", Top(524, 72).Inset(28), Theme::Stroke);
        root.With<Animator>("Hud/Flourishes", "appear").Hidden();
    }

    /// A caption and its value; gives the value.
    Builder Fact(int line, std::string name, std::string caption) const
    {
        Builder row = root.Child(name + "Row", Top(500, 44).Inset(278 + 48 * line));
        row.Label("Caption", Left(140, 40), std::move(caption),
                  Theme::InkSmall.Sized(24).Aligned(Align::Left));
        row.Image("Rule", Bottom(12).Moved(0, -8), Theme::Rule);
        return row.Label(std::move(name), Right(350, 40), "", Theme::InkText.Aligned(Align::Right));
    }

    Builder Close(std::string name) const
    {
        return root.Button(std::move(name), BottomLeft(200, 76).Inset(38, 34), "閉じる");
    }

    // Sets the place of the button itself, which is why callers create it with an empty one. The
    // same button serves as the group's description, so its caption follows the group's state.
    CommandBtnObj Use(Builder button) const
    {
        CommandBtnObj group;
        group.btn = button.Placed(BottomRight(280, 76).Inset(38, 34));
        group.btnDescription = button;
        group.KeepCaptionColours();
        return group;
    }
};

CardSlot BuildCard(Builder list, int index, SkillPanel& skills)
{
    // The card at index 2 stands in the middle. Index 0 lies 248 to the left of it and index 4 as
    // far to the right, where its edge, at 307, is still inside the tray's 320.
    const Place place = Top(kCardSize.x, kCardSize.y).Moved(kCardPitch * (index - 2.0), -12);
    Builder card = list.Image("Card" + std::to_string(index + 1), place, "Hud/blankCard");
    CardSlot slot;
    slot.core = card.Image("CardCore", Fill(5));
    Builder frame = card.Image("CardFrame", Fill());
    slot.frame = frame;
    slot.icon = frame.Image("Icon", TopLeft(42, 42).Moved(-3, 3));
    Builder mark = card.Image("CardCostSp", Bottom(96, 32).Inset(5), Theme::Plate);
    mark.Label("Text", Left(34, 30).Inset(8), "SP", Theme::Small.Colored(Theme::Sky));
    slot.costMark = mark;
    slot.cost = card.Label("CardCost", Bottom(46, 32).Moved(18, 5), "", Theme::Figure.Sized(26));
    // The listener fills the card, so a tap anywhere on it counts. It passes the index from 0,
    // though the objects are named from 1: "Card1" selects 0.
    slot.listener = card.Child("CardListener", Fill()).OnClick(skills, [&skills, index] {
        skills.CardSelector(index);
    });
    // Built after the other parts, so that it darkens them all. It starts full and is emptied
    // around the centre, like a clock.
    slot.cover = card.Panel("CardCover", Fill(3), Theme::Ink.WithAlpha(0.72))
                     .Filled(1, FillFrom::Counterclockwise)
                     .Hidden();
    slot.SetFaceUp(false);
    return slot;
}

// Makes two alternatives for one strip: a wide refill button alone, or a narrower one beside the
// deck change. The wide one overlaps both others, so it must not show together with them. All
// start hidden.
void BuildRefill(Builder list, BattleScreen& screen)
{
    SkillPanel& skills = *screen.skillPanel;
    const auto button = [&](std::string name, float width, float x, std::string caption,
                            const ButtonStyle& style) {
        return list.Button(std::move(name), Top(width, 96).Moved(x, -46), std::move(caption), style)
            .Hidden();
    };
    skills.CardRefill = button("CardRefill", 400, 0, "計略を補充", Theme::RedButton)
                            .OnClick(skills, &SkillPanel::CardReget);
    skills.CardRefillHalf = button("CardRefillHalf", 270, -145, "計略を補充", Theme::RedButton)
                                .OnClick(skills, &SkillPanel::CardReget);
    // With centres at -145 and 145 and a width of 270, the pair leaves a gap of 20 in the middle.
    // This click goes to the screen, while both refill buttons call the same method of the panel.
    skills.MiniDeckChangeBtn =
        button("MiniDeckChangeBtn", 270, 145, "デッキ変更", Theme::GoldButton)
            .OnClick(screen, &BattleScreen::deckChangePush);
}

// Serves as the template that the art panel runs for each art. The panel finds the label by the
// name "ArtNameText", so the two must agree.
void BuildArtButton(Builder button)
{
    button.Placed(Centered(270, 70)).Add<Image>(Theme::GoldButton.face.Load());
    button.Tappable().Label("ArtNameText", Fill(18, 8), "", Theme::InkButtonText.Sized(28));
}

ArtPager::Dots BuildDots(Builder foot, std::string name, const DotRow& row)
{
    Builder wrapper = foot.Child(std::move(name), Vec2{0, 86}).Hidden();
    ArtPager::Dots dots{.wrapper = wrapper};
    for (int index = 0; index < row.count; ++index) {
        const std::string number = std::to_string(index);
        // Positions are relative to the wrapper, so the pager centres any number of dots by moving
        // the wrapper alone.
        Builder dot = wrapper.Child("ArtPager_" + number, Vec2{row.firstX + row.pitch * index, 0});
        dots.balls.push_back(
            {dot, dot.Image("PagerOn_" + number, Centered(16, 16), Theme::Disc.Tinted(Theme::Gold)),
             dot.Image("PagerOff_" + number, Centered(12, 12), Theme::Disc.Tinted(Theme::Indigo))});
    }
    return dots;
}

void BuildArtList(Builder area, ArtPanel& arts)
{
    // The mask hides the neighbouring pages, which lie side by side in the same wrapper, one
    // tray's width apart.
    Builder list = List(area, "ArtList").Masked();
    arts.list = list;
    arts.ArtBtn = BuildArtButton;
    // The outer object holds the offset, so the pager can slide the inner one from a plain 0. With
    // -186 here, the panel's columns at 10 and 362 come to -176 and 176, even about the middle.
    // The wrapper stays empty until the list is first opened.
    arts.pager.ArtsListWrapper = list.Child("Pages", Vec2{-186, 175}).Child("ArtsListWrapper");

    Builder foot = list.Child("ArtListButtons", kListFoot);
    arts.pager.small = BuildDots(foot, "ArtPagerWrapper", kSmallDots);
    arts.pager.extended = BuildDots(foot, "ArtPagerWrapperExtends", kExtendedDots);
    arts.pager.artPagerStrNum =
        foot.Label("ArtPagerStrNum", Top(160, 26).Moved(0, 23), "", Theme::Small).Hidden();
    foot.IconButton("ArtListLeftBtn", Left(68, 68).Inset(70), Theme::Icon::Left)
        .OnClick(arts, &ArtPanel::ArtLeft);
    foot.IconButton("ArtListRightBtn", Right(68, 68).Inset(70), Theme::Icon::Right)
        .OnClick(arts, &ArtPanel::ArtRight);
    foot.Button("ArtListCloseBtn", Centered(260, 66), "戻る")
        .OnClick(arts, &ArtPanel::ArtListClosePush);
}

void BuildArtPopup(Builder popups, ArtPanel& arts)
{
    const Sheet sheet(popups, "Art");
    ArtPopup& popup = arts.popup;
    popup.ArtPopUp = sheet.root;
    popup.icon = sheet.icon;
    popup.effectText = sheet.text;

    // One place for two signs: the badge of an art that can be chosen and the state of one under
    // way. They cover each other, so one at a time may show.
    const Place state = Top(100, 36).Moved(-202, -46).Pivoted(Align::Left);
    popup.ArtTitleEnable = sheet.root.Badge("ArtTitleEnable", state, "奥義");
    Builder now = sheet.root.Child("ArtTitleBgNowActivate", Fill()).Hidden();
    Builder back = now.Image("BgSindex", state, Theme::Badge);
    popup.ArtTitleNow = now;
    popup.stateBack = back;
    popup.stateLabel = back.Label("SindexLabel", Fill(8, 2), "", Theme::Small.Sized(22));
    popup.titleText =
        sheet.root.Label("ArtTitleBarText", Top(320, 56).Moved(20, -36).Pivoted(Align::Left), "",
                         Theme::Heading.Sized(38).Aligned(Align::Left));

    popup.rangeText = sheet.Fact(0, "ArtRangeText", "効果範囲");
    popup.leadTimeText = sheet.Fact(1, "ArtDesLeadTimeText", "準備時間");
    // On the same line as the lead time, so the two rows lie over each other and must not be shown
    // together.
    popup.initiatorText = sheet.Fact(1, "ArtInitiatorName", "発動者");
    // Lies where the start button does, and explains its absence for an art that is already spent.
    popup.ArtUsedText = sheet.root.Label("ArtUsedText", BottomRight(290, 76).Inset(34),
                                         "この奥義は\nすでに使われています",
                                         Theme::InkMessage.Sized(24).Colored(Theme::Vermilion));
    sheet.Close("ArtClose").OnClick(arts, &ArtPanel::ArtPopUpClosePush);
    popup.ArtStartBtnGroup =
        sheet.Use(sheet.root.Button("ArtStartBtn", {}, "奥義発動", Theme::RedButton)
                      .OnClick(arts, &ArtPanel::ArtStart));
}

void BuildArtSigns(Builder field, ArtPanel& arts)
{
    Builder timer =
        field.Image("ArtTimerLeft", TopLeft(176, 60).Inset(4, 78), Theme::Plate).Hidden();
    // Both captions stand in the same spot beside the figure and start hidden; the timer's phase
    // decides which one is read.
    const auto caption = [&](std::string name, std::string text) {
        return timer.Label(std::move(name), Left(84, 52).Inset(6), std::move(text),
                           Theme::Small.Spaced(0.8));
    };
    arts.timer = {.ArtTimerLeft = timer,
                  .ArtActivateLabel = caption("ArtActivateLabel", "奥義\n発動まで").Hidden(),
                  .ArtLimitLabel = caption("ArtLimitLabel", "奥義\n残り").Hidden(),
                  .ArtTimeLabel = timer.Label("ArtTimeLabel", Right(78, 52).Inset(6), "",
                                              Theme::Figure.Sized(32).Shadowed(Theme::Ink))};

    // Both badges take the same corner. ArtPanel::FollowEnemyArt switches them on opposite
    // conditions, so they do not show at once.
    const auto badge = [&](std::string name, std::string text, const ButtonStyle& style) {
        return field
            .Button(std::move(name), TopRight(176, 56).Inset(4, 78), std::move(text),
                    style.Sized(22))
            .Hidden();
    };
    arts.EnemyArtReady = badge("EnemyArtReady", "敵奥義準備中", Theme::GoldButton)
                             .OnClick(arts, &ArtPanel::ArtsCharging);
    arts.EnemyArtOn = badge("EnemyArtOn", "敵奥義発動中", Theme::RedButton)
                          .OnClick(arts, &ArtPanel::ArtsDischarging);
}

} // namespace

void Hud::BuildSkillPanel(Builder area, Builder popups, BattleScreen& screen)
{
    SkillPanel& skills = *screen.skillPanel;
    // The panel reaches back to the screen through this, so it is set before any button can call
    // the panel.
    skills.screen = screen;

    Builder list = List(area, "CList");
    skills.CList = list;
    for (int index = 0; index < CardHand::kSize; ++index) {
        skills.slots[index] = BuildCard(list, index, skills);
    }
    BuildRefill(list, screen);
    list.Child("Foot", kListFoot)
        .Button("SkillListCloseBtn", Centered(260, 66), "戻る")
        .OnClick(skills, &SkillPanel::SkillListClosePush);

    const Sheet sheet(popups, "Skill");
    skills.SkillPopUp = sheet.root;
    skills.skillIcon = sheet.icon;
    skills.noteText = sheet.text;
    skills.titleText =
        sheet.root.Label("SkillTitleBarText", Top(480, 56).Inset(36), "", Theme::Heading.Sized(38));
    skills.rangeText = sheet.Fact(0, "SkillRangeText", "効果範囲");
    skills.costText = sheet.Fact(1, "SkillCostText", "消費SP");
    sheet.Close("SkillClose").OnClick(skills, &SkillPanel::SkillPopUpClosePush);
    // Kept by the screen, unlike the sheet's other parts, which the skill panel holds.
    screen.SkillStartBtnGroup =
        sheet.Use(sheet.root.Button("SkillStart", {}, "計略発動", Theme::RedButton)
                      .OnClick(skills, [&skills] { skills.SkillStart(); }));
}

void Hud::BuildArtPanel(Builder area, Builder field, Builder popups, BattleScreen& screen)
{
    ArtPanel& arts = *screen.artPanel;
    // The panel's push, close and pop-up methods all go through this reference.
    arts.screen = screen;
    BuildArtList(area, arts);
    BuildArtPopup(popups, arts);
    BuildArtSigns(field, arts);
}
