/*
 * Builds the solo battlefield: the templates for soldiers, boss and enemies, the slots of both
 * sides with their status boxes, the turn counters, the boss's auras and the rage display.
 * RegisterUnits only records how units are made, while BuildField makes the fixed frame at once
 * and stores its objects in SoloFormation, through which the battle code reaches them. Clip events
 * are bound by name to the units' methods, so a clip can drive the step it belongs to.
 */
#include "battle/common/FighterLayout.h"
#include "battle/common/scene/FieldBuilders.h"
#include "battle/solo/field/PlayNextAnimation.h"
#include "battle/solo/field/ReSkinAnimation.h"
#include "battle/solo/field/SoloFormation.h"
#include "battle/solo/link/SoloJsonHolder.h"
#include "battle/solo/scene/SoloBuilders.h"
#include "battle/solo/screen/Watchers.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace {

// These orders and their neighbours layer the field: auras at 19, the boss at 20 with its flash at
// 21, enemies at 24 and 25, bars at 44 and 45. New sprites have to fit between them.
constexpr int kBossOrder = 20;
constexpr int kEnemyOrder = 24;
constexpr int kBarOrder = 44;
constexpr double kBarWidth = 0.17;
constexpr Place kBox = Centered(112, 74);

/// Where a boss-side slot stands in its side, and where its box and its turn counter go.
struct Post {
    Vec2 slot;
    Vec2 box;
    double counterX;
};
constexpr Post kPosts[] = {{{0.435, 0.375}, {150, 40}, -0.03},
                           {{0.235, 0.294}, {40, -130}, -0.06},
                           {{0.625, 0.281}, {258, -130}, 0.39},
                           {{0.426, 0.24}, {150, -170}, 0.16},
                           {{0.19, 0.47}, {20, 0}, -0.11}};
// The player's side needs only its boxes here: its slots come from FighterLayout, and it has no
// turn counters.
constexpr Vec2 kOwnBoxes[] = {{-100, -20}, {-130, -186}, {-150, 100}, {-256, -110}, {-260, 20}};

void BuildSoldier(Builder unit)
{
    Animator& clips = Field::BuildFighter(unit);
    auto& soldier = unit.Add<SoloSoldier>();
    clips.On("EndFirstAction", soldier, &SoloSoldier::EndFirstAction)
        .On("deadOrAlive", soldier, &SoloSoldier::deadOrAlive)
        .On("afterCare", soldier, &SoloSoldier::afterCare);
}

struct Look {
    const char* clips;
    double scale;
    int order;
    Vec2 hp;
    double barY;
};
constexpr Look kBossLook{"Solo/Boss", 0.72, kBossOrder, {0.3, 0.62}, -0.03};
constexpr Look kEnemyLook{"Solo/Enemy", 0.56, kEnemyOrder, {}, -0.03};

template <class Follower>
void BuildMonster(Builder unit, const MonsterKind& kind, const Look& look)
{
    Builder figure = unit.Child("Figure");
    auto& skin = unit.Add<ReSkinAnimation>();
    skin.body = figure.Sprite("Body", {}, {}, look.order).Scaled(look.scale);
    skin.flash = figure.Sprite("Flash", {}, {}, look.order + 1).Scaled(look.scale).Hidden();

    // The bar is centred over the figure, wherever "HP" stands.
    const Vec2 barStart{-look.hp.x - kBarWidth * kind.barLength / 2, look.barY};
    // For the boss, the start is -0.3 - 0.17 * 3.3 / 2 = -0.5805. Added to the 0.3 of "HP" this
    // gives -0.2805, and a bar 0.561 wide then ends at 0.2805.
    Builder bar = unit.Child("HP", look.hp).Child("HPbarPosition", barStart);
    bar.Sprite("bar_bg", "Field/bar_bg", {}, kBarOrder).Scaled({kind.barLength, 1});
    bar.Sprite("hp_bar", "Solo/hp_bar", {}, kBarOrder + 1);

    // SoloMonster keeps a reference to the kind, so the kind must outlive the unit; kBoss and
    // kEnemy are constants that do.
    auto& monster = unit.Add<SoloMonster>(kind);
    // The follower also tells the kinds apart: SoloMonster looks for PlayNextAnimation on its
    // object to know the boss. The monster is added before the animator because the handlers are
    // bound to it. RhsDeadOrAlive lets a clip bring on a death that MyState has only noted.
    unit.Add<Follower>().Follow(unit.Add<Animator>(look.clips)
                                    .On("EndFirstAction", monster, &SoloMonster::LandOnAll)
                                    .On("RhsDeadOrAlive", monster, &SoloMonster::rhsDeadOrAlive)
                                    .On("afterCare", monster, &SoloMonster::afterCare));
}

Builder BuildTurnCounter(Builder parent, int number, double x)
{
    // The height stays at 0 because SoloMonster::MyState sets it from the HP bar; the x given here
    // is kept.
    Builder counter = parent.WorldCanvas(fmt::format("rhs_{}_count", number), {40, 40}, {x, 0})
                          .Sorted(SortingLayer::Effects, 10);
    counter.Image("Face", Fill(), Theme::RedButton.roundFace);
    counter.Label(fmt::format("count_{}", number), Fill(), "", Theme::Figure.Sized(26));
    return counter.Hidden();
}

} // namespace

void SoloScene::RegisterUnits()
{
    Resources::RegisterTemplate("Sprites/job/JobSolo", BuildSoldier);
    Resources::RegisterTemplate(kBoss.templatePath, [](Builder unit) {
        BuildMonster<PlayNextAnimation>(unit, kBoss, kBossLook);
    });
    Resources::RegisterTemplate(kEnemy.templatePath, [](Builder unit) {
        BuildMonster<PlayNextEnemyAnimation>(unit, kEnemy, kEnemyLook);
    });
}

Builder SoloScene::BuildField(Builder root, Builder statusScreen, SoloFormation& formation)
{
    Field::BuildBackground(root, SoloJsonHolder::kBackgroundPivot);
    Field::BuildHitEffects(root);
    const Builder left = Field::BuildSide(root, true);
    const Builder right = Field::BuildSide(root, false);
    const Builder counters = root.Child("TurnCount");
    // The index also runs through kOwnBoxes, the slot positions and both lists of the formation,
    // so a post added to kPosts needs an entry in each of them.
    for (int index = 0; index < std::ssize(kPosts); ++index) {
        const int number = index + 1;
        const Builder ownBox =
            Hud::BuildStatusBox(statusScreen, fmt::format("lhs_{}_status", number), Hud::Side::Own);
        Hud::AddStatusPoints(ownBox.Placed(kBox).At(kOwnBoxes[index]).Hidden());
        formation.lhsList[index].status = ownBox;
        formation.lhsList[index].object =
            Field::BuildSlot(left, true, number, FighterLayout::kSlotPositions[index]);

        const Post& post = kPosts[index];
        const Builder box = Hud::BuildStatusBox(statusScreen, fmt::format("rhs_{}_status", number),
                                                Hud::Side::Enemy);
        // The values follow the order of the fields in Slot: object, status, turnCount.
        formation.rhsList[index] = {Field::BuildSlot(right, false, number, post.slot),
                                    box.Placed(Centered(112, 30)).At(post.box).Hidden(),
                                    BuildTurnCounter(counters, number, post.counterX)};
    }

    const Builder bossSlot = *formation.rhsList[0].object;
    bossSlot["r_side_damage_1"].At({0, 0.36});
    const Builder effect = bossSlot.Child("Boss_effect", {0, 0.32});
    formation.bossEffect = effect.With<Animator>("Solo/Flourishes", "breathe");
    std::size_t attribute = 0;
    // The order of the names fixes the index in auras: fire 0, water 1, air 2. The array holds
    // three, so a fourth name needs a larger one. As std::string, each name can be joined to
    // "Solo/".
    for (const std::string name : {"eff_boss_fire", "eff_boss_water", "eff_boss_air"}) {
        formation.auras[attribute++] = effect.Sprite(name, "Solo/" + name, {}, kBossOrder - 1);
    }
    return counters;
}

// The background and the message both start hidden and are handed to AngryModeAction, together
// with the link that holds the battle's status.
Builder SoloScene::BuildRage(Builder root, SoloJsonHolder& link)
{
    const Builder angry = root.Child("AngryMode");
    auto& action = angry.Add<AngryModeAction>();
    action.jsonHolder = link;
    action.background = angry.Sprite("bg_geikou", "Solo/rage", {0, 0.25})
                            .Sorted(SortingLayer::Background, 1)
                            .With<Animator>("Solo/Flourishes", "breathe")
                            .Hidden();
    const Builder message =
        angry.Canvas("RageCanvas", 15).Image("RageMessage", Centered(620, 130), Theme::Stroke);
    message.Label("Text", Fill(50, 16), "敵将が本気になった！", Theme::Banner.Sized(52));
    action.message = message.At({0, 150}).Hidden();
    return angry;
}
