/*
 * Assembles soldiers, minions and bosses on a root whose figure component collects references to
 * the parts. The three public builders make the body and its animator, and share the helpers for
 * bars, icon columns, popups and effects. Heights are counted from the feet, and the size passed
 * to BuildMarks and BuildEffects is the body's nominal extent, not that of its picture. Parts that
 * show a passing state start hidden. Order matters in places: a field has to be set before the
 * call that reads it.
 */
#include "campaign/scene/FigureBuilders.h"

#include "campaign/field/EnemyFigure.h"
#include "campaign/field/MemberFigure.h"
#include "campaign/field/PlayerLoad.h"
#include "campaign/field/StatIcons.h"
#include "engine/animation/Animator.h"
#include "foundation/presentation/FrameOrder.h"

namespace SingleCampaign {

namespace {

constexpr int kInformationOrder = 60;
// Higher than the 60 of BuildEffects and the 70 of the big effects in the same layer, so the
// numbers sort above both.
constexpr int kNumberOrder = 90;
constexpr double kSoldierScale = 0.42;
constexpr double kIconSide = 30;
/// The share of a monster's picture that lies below its feet.
constexpr double kFootMargin = 0.06;
constexpr Vec2 kSoldierSize{84, 120};
// Its height also caps the icon columns of larger bodies; see BuildMarks.
constexpr Vec2 kMinionSize{130, 140};
constexpr Vec2 kBossSize{250, 310};
// Scales the minion's body sprite. EnemyFigure::kMinionScale is a different value holder and
// scales the root.
constexpr double kMinionScale = 320;
constexpr double kBossSide = 350;
// These two status codes share a single mark, which BuildMemberFigure sets up.
constexpr int kGaugeSpeedUp = 40;
constexpr int kGaugeSpeedDown = 41;

std::string Art(std::string_view name)
{
    return fmt::format("Campaign/Field/{}", name);
}

std::string Clips(std::string_view name)
{
    return fmt::format("Campaign/FieldClips/{}", name);
}

Builder BuildBar(Builder track, std::string name)
{
    // With the pivot at the left, scaling the bar across keeps its left end in place and it
    // empties from the right.
    return track.Image(std::move(name), Fill(2).Pivoted(Align::Left), Color::White());
}

void BuildHpBars(Builder hp, Figure& figure, const GaugeColors& colors)
{
    const Builder track = hp.Image("HPBG", Fill(), Theme::Ink);
    // The trail is made before the bar, so that the bar lies over it. The colours come last
    // because they are applied through hpBar, which must be set by then.
    figure.hpTrail = BuildBar(track, "SecondBar");
    figure.hpBar = BuildBar(track, "hpGuage");
    colors.ApplyTo(*figure.hpBar);
}

// The popup and its animator sit on the hidden wrapper, so showing that one object brings up the
// number and its motion together. The label stays empty until a value is written.
ValuePopup& BuildNumber(Builder ui, std::string name, double height, Color color)
{
    const Builder wrapper = ui.Child(std::move(name), Vec2{0, height})
                                .Sorted(SortingLayer::Effects, kNumberOrder)
                                .Hidden();
    auto& popup = wrapper.Add<ValuePopup>();
    popup.number =
        wrapper.Child("UICanvas", Centered(200, 56))
            .Label("number", Fill(), "",
                   Theme::Figure.Sized(42).Colored(color).Outlined(Theme::Ink, 4).Rich());
    wrapper.Add<Animator>(Clips("Number"));
    return popup;
}

// The pictures are centred at half the body's height. Their side follows that height up to a
// limit: 144 for a soldier (120 * 1.2) and 168 for a minion, but 240 for a boss, whose 310 would
// give 372.
Builder BuildEffects(Builder ui, Vec2 size)
{
    const Builder effects =
        ui.Child("Effects", Vec2{0, size.y / 2}).Sorted(SortingLayer::Effects, 60);
    const double side = std::min(size.y * 1.2, 240.0);
    for (const char* name : {"Boon", "Hit", "Skill"}) {
        effects.Image(name, Centered(side, side)).Hidden();
    }
    return effects;
}

Builder BuildIconColumn(Builder ui, std::string name, double x, double height)
{
    // Moving the centre up by half the height puts the column's lower end level with the feet.
    return ui.Child(std::move(name), Centered(kIconSide, height).Moved(x, height / 2)).Column();
}

/// The parts that lie over any body of that size, counted from its feet.
void BuildMarks(Builder ui, Figure& figure, Vec2 size, std::string_view cursorPicture,
                std::initializer_list<int> statusEffects)
{
    const Place icon = Centered(kIconSide, kIconSide);
    // Half the width less 8 gives 57 for a minion and 117 for a boss. A soldier would get 34, so
    // the minimum of 52 keeps his icons off his body. The F is needed because std::max wants both
    // arguments of one type.
    const double beside = std::max(size.x / 2 - 8, 52.0F);
    // A soldier gets 100 and a minion 120; a boss also gets 120, so that his icons stay near the
    // ground instead of spreading over 310.
    const double height = std::min<double>(size.y, kMinionSize.y) - 20;

    const Builder stats = BuildIconColumn(ui, "StatusIcons", -beside, height);
    figure.statIcons = stats.Add<StatIcons>();
    constexpr PerStat<const char*> kStatNames{"AtkUp", "AtkDown", "DefUp", "DefDown"};
    // The position in kStatNames is the index in icons, so the names have to keep the order of
    // PerStat.
    for (std::size_t stat = 0; stat < kStatNames.size(); ++stat) {
        figure.statIcons->icons[stat] = stats.Image(kStatNames[stat], icon).Hidden();
    }

    const Builder marks = BuildIconColumn(ui, "StatusEffects", beside, height);
    // The code is the key of statusMarks. It is padded in the object's name but not in the
    // picture's: 1 gives "CharStatusEffect_001" and "status_1".
    for (const int code : statusEffects) {
        figure.statusMarks[code] = marks
                                       .Image(fmt::format("CharStatusEffect_{:03}", code), icon,
                                              Art(fmt::format("status_{}", code)))
                                       .Hidden();
    }

    // Raises the button and the cursor from the feet to the middle, so that the button covers the
    // body from the ground to its full height.
    const double middle = size.y / 2;
    figure.lockButton =
        ui.Child("LockButton", Centered(size.x, size.y).Moved(0, middle)).Tappable();
    figure.cursor = ui.Image("TargetCursor", Centered(96, 96).Moved(0, middle), Art(cursorPicture))
                        .Hidden()
                        .Add<Animator>(Clips("Cursor"));
    figure.damage = BuildNumber(ui, "DamageValueEffect", middle, Color::White());
    figure.recovery = BuildNumber(ui, "RecoverValueEffect", middle, Color::Hex(0x8ff09a));
}

void BuildMemberGauges(Builder ui, MemberFigure& figure)
{
    // The gauges go down from the feet: the name from 0 to -26, the HP bar around -32 and the
    // power bar around -41.
    figure.name = ui.Label("Name", Centered(128, 26).Moved(4, -13), "", Theme::Small);
    const Builder hp = ui.Child("HP", Centered(96, 13).Moved(10, -32));
    // Reaches 5 beyond the bar on each side and is made before it, so that it shows as a rim
    // around it.
    hp.Image("Alert", Fill(-5), Theme::Rounded.Tinted(Theme::Flame)).Hidden();
    BuildHpBars(hp, figure, MemberFigure::kNormalHp);

    const Builder power = ui.Image("Power", Centered(96, 9).Moved(10, -41), Theme::Ink);
    figure.powerBar = BuildBar(power, "Bar");
    // Pivoted at the right, opposite to the bar, so that scaling it across covers the bar from its
    // far end.
    figure.powerCover = power.Image("Cover", Fill(2).Pivoted(Align::Right), Color::Hex(0x3b3d49));
    figure.ColorPower(0);

    figure.roleIcon = ui.Image("TypeIcon", Centered(26, 26).Moved(-53, -36));
    // On a plate of its own, so that it reads as a tag and not as a word astray; each slot puts it
    // where it covers no neighbour.
    const Builder cpu = ui.Image("CpuLabel", Centered(46, 22).Moved(56, 6), Theme::Shade);
    cpu.Label("Text", Fill(), "CPU", Theme::Small.Sized(18).Colored(Theme::Sky));
    figure.cpuLabel = cpu.Hidden();
    figure.joinText =
        ui.Label("JoinText", Centered(120, 36).Moved(0, 130), "参戦", Theme::Caption).Hidden();
}

// Needs figure.isBoss to be set already, since it picks the style of the name.
void BuildEnemyInterface(Builder ui, EnemyFigure& figure, Vec2 size)
{
    ui.Sorted(SortingLayer::Default, kInformationOrder);
    const Builder information = ui.Child("Information");
    // Marks and effects hang on ui and not on this object, so hiding the information leaves them
    // visible. A member's information is his whole ui.
    figure.information = information;
    const double width = size.x - 20;
    figure.name = information.Label("Name", Centered(size.x + 20, 28).Moved(0, -13), "",
                                    figure.isBoss ? Theme::Caption : Theme::Small);
    BuildHpBars(information.Child("HP", Centered(width, 14).Moved(10, -36)), figure,
                EnemyFigure::kNormalHp);
    // The icon's right edge meets the bar's left edge at any width: for a minion -61 + 16 and 10 -
    // 55 are both -45.
    figure.attributeIcon =
        information.Image("AttrIcon", Centered(32, 32).Moved(-width / 2 - 6, -36));

    const Builder target = information.Child("Target", Vec2{-size.x / 2 + 6, size.y - 6});
    figure.targetIcon =
        target.Image("TargetIcon", Centered(40, 40), Theme::Icon::Target.Tinted(Theme::Flame));
    figure.targetCount = target.Label("targetNum", Centered(28, 30).Moved(30, 0), "", Theme::Text);
    // Called once the icon and the count are assigned, to give them their starting state.
    figure.ShowTargetCount(0);

    BuildMarks(ui, figure, size, "cursor_enemy", {1, 2, 3, 4, 5, 20, 21});
    figure.effects = BuildEffects(ui, size).Add<Animator>(Clips("EnemyEffects"));
}

} // namespace

MemberFigure& BuildMemberFigure(Builder root)
{
    auto& figure = root.Scaled(MemberFigure::kScale).Add<MemberFigure>();
    // The feet are at kHome in a root scaled by kScale. BuildField places the slots with the same
    // sum, so the two have to change together.
    const Builder runner = root.Child("Job", MemberFigure::kHome).Sorted(SortingLayer::Default);
    figure.runner = runner;
    const Builder soldier = runner.Child("JobPosition").Sprite("Job").Scaled(kSoldierScale);
    figure.sheet = soldier.With<FrameOrder>().Add<PlayerLoad>();

    // A child of the root and not of the runner, so the name and bars stay in the slot while the
    // soldier runs.
    const Builder ui = root.WorldCanvas("UI", {}, MemberFigure::kHome)
                           .Sorted(SortingLayer::Default, kInformationOrder);
    figure.information = ui;
    BuildMemberGauges(ui, figure);
    BuildMarks(ui, figure, kSoldierSize, "cursor_friend",
               {1, 2, 3, 4, 5, 6, 7, 20, 21, 30, 31, kGaugeSpeedUp});
    figure.statusMarks[kGaugeSpeedUp]->Add<Animator>(Clips("GaugeMark"));
    // Code 41 is left out of the list above and points to the mark of 40, so showing or hiding
    // through either key acts on the same object. BuildMarks has to come first.
    figure.statusMarks[kGaugeSpeedDown] = figure.statusMarks[kGaugeSpeedUp];
    figure.ignition =
        BuildEffects(ui, kSoldierSize)
            .Image("Ignition", Centered(200, 200), Theme::Rays.Tinted(Theme::PaleGold))
            .Hidden()
            .With<Animator>(Clips("Ignition"));

    // Whatever ends or interrupts an attack leads to idle, so no soldier is left among the enemies.
    figure.animator = root.Add<Animator>(Clips("Member"))
                          .BindStepped("frame", &FrameOrder::OrderNo)
                          .OnEnter("idle", figure, &MemberFigure::BackToDefaultPosition)
                          .OnEnter("knock_out", figure, &MemberFigure::BackToDefaultPosition)
                          .OnEnter("SC_job_victory", figure, &MemberFigure::BackToDefaultPosition);
    return figure;
}

EnemyFigure& BuildMinionFigure(Builder root)
{
    auto& figure =
        root.Scaled(EnemyFigure::kMinionScale).Sorted(SortingLayer::Default).Add<EnemyFigure>();
    // Lifts the centred picture until its feet are at 0. Taken as 160 high, it is raised by 160 *
    // 0.44 = 70.4 and reaches from -9.6 to 150.4, with the lowest 6 percent below the ground.
    const double middle = kMinionScale / 2 * (0.5 - kFootMargin);
    figure.body =
        root.WorldCanvas("Minion", {}).Sprite("zako", {}, {0, middle}).Scaled(kMinionScale);
    // Where an attacker's feet come to, so that he strikes from beside the body, not inside it.
    figure.targetSight = root.Child("TargetSight", Vec2{-0.34, -0.01});
    BuildEnemyInterface(root.WorldCanvas("UI", {}), figure, kMinionSize);
    figure.animator = root.Add<Animator>(Clips("Minion"));
    return figure;
}

EnemyFigure& BuildBossFigure(Builder root, SpritePtr picture)
{
    auto& figure = root.Sorted(SortingLayer::Default).Add<EnemyFigure>();
    // Must precede BuildEnemyInterface, which reads it.
    figure.isBoss = true;
    const Builder character = root.Child("Character");
    // The pivot does here what the lift does for a minion: of 350 in height, 21 lie below the
    // root.
    figure.body = character.Child("AppearBoss")
                      .Image("boss", Centered(kBossSide, kBossSide).Pivoted({0.5, kFootMargin}),
                             std::move(picture))
                      .At({});
    // In units of an unscaled root, unlike the minion's fractions.
    figure.targetSight = root.Child("TargetSight", Vec2{-130, -5});
    BuildEnemyInterface(root.Child("BossUI"), figure, kBossSize);
    // Sits on Character, so the interface and the sight, which are its siblings, do not move with
    // the boss's clips.
    figure.animator = character.Add<Animator>(Clips("Boss"));
    return figure;
}

} // namespace SingleCampaign
