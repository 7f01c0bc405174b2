/*
 * Builds the enemy half of the raid: a boss and four parts, each with a cursor, a tap target,
 * damage numbers and a status box, and also the boss's gauge in the header and the rage backdrop.
 * The slots join the manager's list as they are built, and their numbers come from that list, so
 * the boss has to be built first. The art panel with its enemy signs and the right-hand status
 * holder must exist beforehand. The models are registered separately, as templates under the
 * manager's bundle.
 */
#include "battle/common/scene/FieldBuilders.h"
#include "battle/common/scene/HudBuilders.h"
#include "battle/common/screen/ArtPanel.h"
#include "battle/raid/enemy/GvcAngryModeAction.h"
#include "battle/raid/enemy/GvcBossHpGage.h"
#include "battle/raid/enemy/GvcEnemyBoss.h"
#include "battle/raid/enemy/GvcEnemyManager.h"
#include "battle/raid/enemy/GvcEnemyPart.h"
#include "battle/raid/scene/RaidBuilders.h"
#include "battle/raid/screen/GvcUIBtnObjects.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Bundle.h"

#include <fmt/format.h>

namespace {

// Counts the boss's slot as well, which leaves four parts.
constexpr int kSlots = 5;
// A name here serves twice: as the end of the template's key and as the name of the body's sprite.
constexpr const char* kBosses[] = {"oni", "tengu", "dragon"};
constexpr const char* kParts[] = {"imp", "kappa", "lantern", "umbrella", "wisp"};

void BuildSlot(Builder slot, GvcEnemy& enemy, GvcEnemyManager& manager, Builder boxes)
{
    // Taken before the enemy is added below, so numbers start at 1. The boss gets Target1 and
    // Rhs1Status, and the slot called Part1 gets Target2 and Rhs2Status.
    const auto number = static_cast<int>(manager.Enemies.size()) + 1;
    Builder marker = slot.Child("TargetCursorForEnemy").Sorted(SortingLayer::Effects, 10).Hidden();
    marker.Sprite("Ring", "Raid/target").With<Spin>(40);
    enemy.TargetObject = marker;
    // A part may stand before the boss, and then takes the tap.
    enemy.TargetSelectButton =
        slot.WorldCanvas(fmt::format("Target{}", number), {})
            .Sorted(SortingLayer::Effects, number)
            .OnClick(manager, [&manager, &enemy] { manager.TargetSelectButtonClicked(enemy); });
    enemy.DamageAnimator = Field::BuildDamage(slot, "Damage", {});

    Builder box = Hud::BuildStatusBox(boxes, fmt::format("Rhs{}Status", number), Hud::Side::Enemy)
                      .Placed(Centered(150, 54));
    // The box hangs under the status holder and not under the slot, so hiding the slot at the end
    // would not hide it.
    enemy.EnemyStatus = box.Hidden();
    enemy.textName = box["PName"];
    enemy.textHp = box.Label("StatusHp", Bottom(26).Inset(8, 2), "", Theme::Small);
    // Adding the enemy moves the next slot on to the next number.
    manager.Enemies.emplace_back(enemy);
    slot.Hidden();
}

/// The boss's signs of its art hang below its panel, beside the boss's box in the field's upper
/// right corner, and above the boss's head.
void TakeArtSign(Builder panel, Object& sign)
{
    // Takes the sign out of its former parent first, as the place that follows is meant for the
    // gauge's panel.
    sign.SetParent(panel.GetObject());
    Builder(sign).Placed(Bottom(176, 56).Moved(48, -62).Pivoted(Align::Center));
}

// The bar and both icons hang under Info; the aura, the track and the art signs stay outside it.
// The layers are nested by their insets: the track at (44, 10) measures 524 by 28, and the bar at
// (48, 14) measures 516 by 20, which leaves a rim of 4 on each side. The aura reaches 6 beyond the
// track in the same way.
GvcBossHpGage& BuildGauge(Builder header, const ArtPanel& arts)
{
    Builder panel = header.Child("GvcBossHpBar", Bottom(640, 74));
    auto& gauge = panel.Add<GvcBossHpGage>();
    panel.Image("ArtAura", BottomLeft(536, 40).Inset(38, 4), Theme::Rounded).Hidden();
    panel.Image("Track", BottomLeft(524, 28).Inset(44, 10), Theme::Plate);
    Builder info = panel.Child("Info", Fill());
    gauge.info = info;
    gauge.ImageBossHpBar =
        info.Image("ImageBossHpBar", BottomLeft(516, 20).Inset(48, 14), "Hud/barEnemy").Filled(0);
    gauge.ImageBossAttribute =
        info.Icon("ImageBossAttribute", BottomLeft(36, 36).Inset(6)).Hidden();
    gauge.ImageBossIcon = info.Icon("ImageBossIcon", BottomRight(62, 62).Inset(6, 8)).Hidden();
    TakeArtSign(panel, *arts.EnemyArtReady);
    TakeArtSign(panel, *arts.EnemyArtOn);
    gauge.ArtReadyButton = arts.EnemyArtReady->Get<Button>();
    gauge.ArtStartButton = arts.EnemyArtOn->Get<Button>();
    gauge.GvcBossHpBar = panel.Add<Animator>("Raid/BossGauge");
    return gauge;
}

void RegisterModel(const std::string& kind, const std::string& name)
{
    // The key joins kind and name, as in GvcBoss_oni. The builder function is kept for later, so
    // it copies both strings instead of referring to the caller's temporaries.
    Bundle::RegisterTemplate(GvcEnemyManager::kBundle, kind + '_' + name, [=](Builder model) {
        model.Sprite("Aura", "GvcEnemies/aura", {0, 0.16}).Hidden();
        model.Sprite("Body", "GvcEnemies/" + name);
        // The clips go by kind, so the models of one kind share them and need children named
        // alike.
        model.Add<Animator>("GvcEnemies/" + kind);
    });
}

} // namespace

void BuildEnemySide(Builder root, Builder header, GvcMain& main)
{
    Builder side = root.Child("Right");
    auto& manager = side.Add<GvcEnemyManager>();
    manager.MainClass = main;
    // Must come before the boss is set up, which copies this reference from the manager.
    manager.BossHpGage = BuildGauge(header, *main.uiObjects->artPanel);
    main.EnemyManager = manager;

    const Builder boxes = *main.uiObjects->rightStatus;
    Builder bossSlot = side.Child("Boss");
    auto& boss = bossSlot.Add<GvcEnemyBoss>();
    boss.BossHpGage = manager.BossHpGage;
    // The boss reports its anger through this function and so needs no reference to the
    // controller.
    boss.setAngerMode = [&main](bool isOn) { main.IsAngerMode = isOn; };
    manager.boss = boss;
    BuildSlot(bossSlot, boss, manager, boxes);
    // Starts at 1 because the boss has taken the first slot.
    for (int index = 1; index < kSlots; ++index) {
        Builder slot = side.Child(fmt::format("Part{}", index));
        auto& part = slot.Add<GvcEnemyPart>();
        Builder bar = slot.Child("HP", {-0.085, -0.02}).Sorted(SortingLayer::Effects);
        part.EnemyHpGage = bar.Sprite("EnemyHpGage");
        part.EnemyHpBar = bar.Sprite("EnemyHpBar", "Field/hp_bar");
        BuildSlot(slot, part, manager, boxes);
    }

    Builder rage = root.Child("AngryMode");
    // The action sits on the parent, which stays active; only the backdrop sprite is hidden.
    rage.Add<GvcAngryModeAction>().Main_instance = main;
    rage.Sprite("bg_geikou", "Raid/rage", {0, 0.25})
        .Sorted(SortingLayer::Background, 1)
        .With<Animator>("Raid/Cutins", "rage")
        .Hidden();
}

void RegisterEnemyModels()
{
    for (const char* name : kBosses) {
        RegisterModel("GvcBoss", name);
    }
    for (const char* name : kParts) {
        RegisterModel("GvcPart", name);
    }
}
