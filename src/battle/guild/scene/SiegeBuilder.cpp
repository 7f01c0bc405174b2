/*
 * Builds the two castles of a siege: the enemy's, with a cannon and a damage figure, and the own
 * one. Each consists of a part in the world, led by its own component and an animator, and a panel
 * with two bars over the field. The castles, the cannon and the panels start hidden; `main`
 * receives the components and the castles, and `screen` the panels. `main.siegeData` must be set
 * beforehand, because each panel copies it.
 */
#include "battle/guild/scene/SiegeBuilder.h"

#include "battle/guild/link/JsonHolder.h"
#include "battle/guild/scene/GuildScene.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "battle/guild/siege/CastleActionSpliter.h"
#include "battle/guild/siege/CastleUIManager.h"
#include "battle/guild/siege/DeadModeManager.h"
#include "engine/animation/Animator.h"

namespace {

constexpr Vec2 kEnemyCastle{0.32, -0.02};
constexpr Vec2 kOwnCastle{-0.3, 0.12};
constexpr Vec2 kCannon{-0.2, -0.2};
/// The castles hide the fallen who lie where they stand; the rear guard and the cannon are in
/// front.
constexpr int kCastleOrder = 43;
constexpr int kCannonOrder = 60;

/// A castle on the origin, with what the clips of "Siege/Castle" show around it.
Builder BuildCastle(Builder parent, std::string name, Vec2 position, const char* picture,
                    const char* firstState)
{
    Builder castle =
        parent.Child(std::move(name), position).Sorted(SortingLayer::Default, kCastleOrder);
    // The two offsets cancel out: the footing is moved by minus `kRestPosition` and the picture by
    // plus the same. The picture thus rests on the castle's origin while its own local position is
    // `kRestPosition`; changing one offset alone would shift the castle.
    castle.Child("Keep")
        .Child("Footing", -CastleActionSpliter::kRestPosition)
        .Sprite("Picture", picture, CastleActionSpliter::kRestPosition);
    castle.Sprite("Blow", "Siege/blow", {-0.06, 0.24}).Hidden();
    castle.Sprite("FireA", "Siege/fire", {-0.13, 0.2}).Hidden();
    castle.Sprite("FireB", "Siege/fire", {0.11, 0.36}).Scaled(0.8).Hidden();
    castle.Sprite("DustA", "Siege/dust", {-0.16, 0.06}).Hidden();
    castle.Sprite("DustB", "Siege/dust", {0.15, 0.08}).Hidden();
    // Both castles use the same animator and differ in the state they begin with: "stand_by" for
    // the enemy's, "Normal" for the own.
    return castle.With<Animator>("Siege/Castle", firstState).Hidden();
}

Builder BuildPanel(const GuildScene& scene, std::string name, std::string title)
{
    // Between the chance badge beside the own combo count and the enemy's combo count.
    Builder panel =
        scene.overField.Image(std::move(name), Top(186, 104).Inset(4).Moved(43, 0), Theme::Plate);
    panel.Label("Title", Top(32).Inset(8, 4), std::move(title), Theme::Caption);
    // `y` runs downwards as it grows more negative. The second word starts at 68 and is 28 high,
    // so it ends at 96, inside the panel's 104; a third row 30 lower would not fit.
    const auto bar = [&](std::string barName, std::string word, float y, Color color) {
        panel.Label("Word", TopLeft(52, 28).Moved(8, y), std::move(word), Theme::Small);
        return panel.Gauge(std::move(barName), TopRight(110, 22).Moved(-12, y - 3), color);
    };
    // Placed on the panel itself, which is how BuildEnemyCastle can fetch it again to add the
    // cannon's button.
    auto& bars = panel.Add<CastleUIManager>();
    bars.siegeData = scene.main.siegeData;
    bars.link = scene.link;
    bars.castleHPBar = bar("CastleHpBar", "耐久", -38, Theme::Flame);
    bars.castleTimeBar = bar("CastleTimeBar", "時間", -68, Theme::Gold);
    return panel.Hidden();
}

void BuildEnemyCastle(const GuildScene& scene)
{
    Builder mode = scene.root.Child("Castle_mode");
    auto& actor = mode.Add<CastleActionSpliter>();
    Builder castle = BuildCastle(mode, "castle_pac", kEnemyCastle, "Siege/enemyCastle", "stand_by");
    actor.mainClass = scene.main;
    actor.castleBox = castle;
    // The path has to match the names given in BuildCastle. It leads to the picture alone, so the
    // blow, the fires and the dust are not part of `CastleObject`.
    actor.CastleObject = castle["Keep/Footing/Picture"];

    Builder cannon = mode.Child("Cannon", kCannon).Sorted(SortingLayer::Default, kCannonOrder);
    cannon.Sprite("Ball", "Siege/ball", {0.16, 0.18}).Hidden();
    cannon.Sprite("Gun", "Siege/cannon");
    cannon.Sprite("Blast", "Siege/blow", {0.2, 0.2}).Hidden();
    actor.Cannon = cannon.With<Animator>("Siege/Cannon").Hidden();

    // Floats above the castle, at {0.32, 0.28}. Unlike the castle, the canvas is not hidden; its
    // empty label is merely transparent.
    Builder damage =
        mode.WorldCanvas("r_side_damage_castle", {280, 80}, kEnemyCastle + Vec2{0, 0.3})
            .Sorted(SortingLayer::Effects, kCannonOrder);
    damage.Label("damage_score", Fill(), "", Theme::Figure.Sized(44)).Faded(0);
    actor.damageScore = damage.With<Animator>("Siege/Damage");

    Builder panel = BuildPanel(scene, "CastleHealthWrapper", "敵の城");
    // Under the panel, between the boxes of the own front row and the castle's roof.
    panel.Get<CastleUIManager>().CannonBtn =
        panel.Button("CannonBtn", Bottom(116, 60).Moved(-16, -64), "大砲", Theme::RedButton)
            .OnClick(scene.screen, &UIBtnObjects::cannonPush);
    scene.screen.CastleHealthWrapper = panel;
    scene.main.CsSpliter = actor;
    scene.main.CastlePac = castle;
}

void BuildOwnCastle(const GuildScene& scene)
{
    Builder mode = scene.root.Child("Dead_mode");
    auto& actor = mode.Add<DeadModeManager>();
    // The scale applies to everything under the castle, so the second fire, already at 0.8, comes
    // out at 0.64.
    Builder castle =
        BuildCastle(mode, "dead_pac", kOwnCastle, "Siege/ownCastle", "Normal").Scaled(0.8);
    actor.mainClass = scene.main;
    actor.deadPac = castle;
    scene.screen.DeadUIWrapper = BuildPanel(scene, "DeadUIWrapper", "自軍の城");
    scene.main.DdManager = actor;
    scene.main.DeadPac = castle;
}

} // namespace

void BuildSiege(const GuildScene& scene)
{
    BuildEnemyCastle(scene);
    BuildOwnCastle(scene);
}
