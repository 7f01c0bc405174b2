/*
 * Builds the header of the battle screen and what lies over the field's edges: score board, member
 * count, combo counters, art columns, status switch and notify button. BuildHeader comes first,
 * since the score board and the member count are placed inside the header it returns. Handles are
 * stored in the object passed in or returned, and the labels carry starting texts until something
 * updates them. The functions that take a Side mirror their place, while the status switch and the
 * notify button leave their taps to the caller.
 */
#include "battle/common/scene/HudBuilders.h"
#include "battle/common/screen/BattleScreen.h"
#include "battle/common/screen/EternalArts.h"
#include "engine/animation/Animator.h"

namespace {

// Measured from the header's top, downwards being negative; the scores and the member count both
// use it, to stay in one line.
constexpr float kScoreRowY = -74;
constexpr float kScoreBarWidth = 600;
constexpr int kEternalArtPlaces = 4;
constexpr float kEternalArtSize = 44;
constexpr float kComboHeight = 50;

Builder GuildName(Builder header, const std::string& side, float x, const char* banner)
{
    // Yields the label within the banner, not the banner itself, as the screen keeps the text to
    // fill in.
    return header.Image(side + "GuildName", Top(190, 50).Moved(x, -11), banner)
        .Label(side + "NameText", Fill(18, 6), "", Theme::Text.In(Font::Serif).Sized(24));
}

} // namespace

Builder Hud::BuildHeader(Builder canvas, BattleScreen& screen)
{
    Builder header = canvas.Panel("Header", Top(kHeaderHeight), "Hud/header");
    header.IconButton("HomeButton", TopLeft(60, 60).Inset(6), Theme::Icon::Home)
        .OnClick(screen, &BattleScreen::HomeButtonPush);

    screen.allyGuildName = GuildName(header, "Party", -156, "Hud/bannerOwn");
    screen.enemyGuildName = GuildName(header, "Enemy", 156, "Hud/bannerEnemy");
    screen.battleTimeCount =
        header.Image("Clock", Top(140, 68).Moved(0, -3), "Hud/clock")
            .Label("BattleTimer", Fill(18, 8), "-:--", Theme::Figure.Sized(40));
    return header;
}

void Hud::BuildScoreBoard(Builder header, ScoreBoard& score)
{
    Builder row = header.Child("Scores", Top(640, 34).Moved(0, kScoreRowY));
    const TextStyle title = Theme::Caption.Sized(22);
    const TextStyle figure = Theme::Figure.Sized(28);
    score.scoreTitleList = {
        row.Label("OwnScoreTitle", Left(120, 34).Inset(9), "", title.Aligned(Align::Left)),
        row.Label("EnemyScoreTitle", Right(120, 34).Inset(7), "", title.Aligned(Align::Right))};
    // Each score hangs by a point a little outside it, which keeps it clear of its title.
    score.ownScore = row.Label("OwnScore", Centered(170, 34).Pivoted({-0.06, 0.5}), "0",
                               figure.Aligned(Align::Left));
    // With a width of 170, the pivot of 1.07 lies 11.9 units right of this score, and the own
    // score's -0.06 lies 10.2 units left of that one.
    score.enemyScore = row.Label("EnemyScore", Centered(170, 34).Pivoted({1.07, 0.5}), "0",
                                 figure.Aligned(Align::Right));

    const Place bar = Top(kScoreBarWidth, 20).Moved(0, -112);
    header.Image("ScoreTrack", Top(kScoreBarWidth + 8, 28).Moved(0, -108), Theme::Plate);
    header.Image("EnemyBukouSprite", bar, "Hud/barEnemy");
    // Lies over the enemy's bar, which shows wherever this one ends. The left pivot keeps the left
    // edge still as the x scale changes; at 0.5 each side has half of the track.
    score.ownBar =
        header.Image("OwnBukouSprite", bar.Pivoted(Align::Left), "Hud/barOwn").Scaled({0.5, 1});
    // Has the same place and pivot as the own bar, so x counts from the bar's left end: 300 of 600
    // matches the starting scale of 0.5.
    Builder spark = header.Child("sparkCanvas", bar.Pivoted(Align::Left))
                        .Child("ScoreEffect", Vec2{kScoreBarWidth / 2, 0});
    spark.Image("Glow", Centered(84, 60), Theme::Glow.Tinted(Theme::PaleGold)).Additive();
    spark.Image("Spark", Centered(44, 44), "Hud/spark").With<Spin>(90);
    score.ScoreEffect = spark;
}

void Hud::BuildMemberCount(Builder header, MemberCount& members)
{
    const Place place = Top(160, 32).Moved(-8, kScoreRowY - 1).Pivoted(Align::Center);
    Builder caption = header.Child("Members", place).Child("CountMemberLabel", Vec2{12, 0});
    caption.Label("Word", Centered(48, 32).Moved(-46, 0), "参戦", Theme::Caption.Sized(20));
    // This number ends at 7, the slash takes 8 to 22 and the total starts at 23, so further digits
    // grow away from the slash.
    members.present = caption.Label("MemberNume", Centered(30, 32).Moved(-8, 0), "0",
                                    Theme::Small.Aligned(Align::Right));
    caption.Label("Slash", Centered(14, 32).Moved(15, 0), "/", Theme::Small);
    members.total = caption.Label("MemberDeno", Centered(30, 32).Moved(38, 0), "0",
                                  Theme::Small.Aligned(Align::Left));
    members.caption = caption;
}

void Hud::BuildCombo(Builder field, BattleScreen& screen, Side side)
{
    const bool isOwn = side == Side::Own;
    const std::string name = isOwn ? "ComboLeft" : "ComboRight";
    // Flat against the header, above the banners of the fighters at the back.
    Builder combo = field.Image(
        name, (isOwn ? TopLeft(176, kComboHeight) : TopRight(176, kComboHeight)).Inset(2, 0),
        Theme::Stroke);
    (isOwn ? screen.leftComboCount : screen.rightComboCount) =
        combo.Label(name + "Count", Left(66, kComboHeight).Inset(14), "0",
                    Theme::Figure.Sized(40).Aligned(Align::Right));
    combo.Label(name + "Label_1", Right(78, 40).Inset(14).Moved(0, -3), "コンボ",
                Theme::Caption.Sized(22));
    // A call for the enemy's side leaves comboChance untouched. Being 80 wide and moved by 86, the
    // badge starts 6 units past the stroke's right edge.
    if (isOwn) {
        // Beside the count, where no banner of the fighters at the back reaches. It pulses about
        // its middle, which keeps it clear of the count's stroke as it swells.
        const Place beside = Right(80, 30).Moved(86, 0).Pivoted(Align::Center);
        screen.comboChance = combo.Badge("ComboChanceBadge", beside, "チャンス")
                                 .With<Animator>("Hud/Flourishes", "pulse")
                                 .Hidden();
    }
}

Ref<EternalArts> Hud::BuildEternalArts(Builder field, Side side)
{
    const bool isOwn = side == Side::Own;
    const Vec2 corner = isOwn ? Align::TopLeft : Align::TopRight;
    Builder column = field.Child(isOwn ? "lhsEternals" : "rhsEternals", Fill({.top = 144}));
    auto& arts = column.Add<EternalArts>();
    // Places go downwards in steps of 48, 44 for the picture and 4 between: 0, -48, -96, -144.
    // AddPlace gets them from the top.
    for (int index = 0; index < kEternalArtPlaces; ++index) {
        const Place place = Pinned(corner, kEternalArtSize, kEternalArtSize).Inset(6, 0);
        arts.AddPlace(column.Image("Eternal", place.Moved(0, (kEternalArtSize + 4.0) * -index)));
    }
    return arts;
}

Builder Hud::BuildStatusSwitch(Builder field, const Place& sign)
{
    // This area fills the field and is what the caller gets, so a tap handler set on it covers far
    // more than the small sign.
    Builder touch = field.Child("StatusTouchScreen", Fill());
    Builder plate = touch.Image("Sign", sign, Theme::Plate);
    plate.Icon("Icon", Top(28, 28).Inset(5), Theme::Icon::Info.Tinted(Theme::PaleGold));
    plate.Label("Text", Bottom(26).Inset(3), "戦況", Theme::Small);
    return touch;
}

Builder Hud::BuildNotifyButton(Builder field, const Place& place)
{
    return field.IconButton("NotifyBtn", place, Theme::Icon::Flag, "招集", Theme::RedButton.Round())
        .Hidden();
}
