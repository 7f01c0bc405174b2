/*
 * Turns the models of the room's members and the wave's enemies into actors on the field. Members
 * are built once per slot off the field, and later refilled and brought in. Enemies are replaced
 * as a whole: minions are placed at once, while each boss runs through a routine that loads its
 * bundle first. A boss without a bundle of its own borrows the fallback's figure and gets its
 * picture separately.
 */
#include "campaign/field/ActorSpawner.h"

#include "campaign/field/EnemyActionPlayer.h"
#include "campaign/field/EnemyEffects.h"
#include "campaign/field/EnemyPattern.h"
#include "campaign/field/FieldModels.h"
#include "campaign/field/MemberEffects.h"
#include "campaign/field/SkillAction.h"
#include "campaign/field/SoldierAction.h"
#include "campaign/field/SoundManager.h"
#include "campaign/field/ViewManager.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/joint/VarothAttackViewManager.h"
#include "campaign/room/BehaviourController.h"
#include "engine/data/Text.h"
#include "engine/render/Drawable.h"
#include "engine/render/Groups.h"
#include "foundation/content/AssetLoader.h"
#include "foundation/content/FileManager.h"
#include "foundation/content/TextureLoader.h"
#include "foundation/defines/GlobalDefine.h"

#include <algorithm>
#include <set>

namespace SingleCampaign {

namespace {

constexpr Vec2 kWaitingPlace{-500, MemberFigure::kPlace.y};
constexpr Vec2 kOutOfSight{5000, 0};
constexpr char kFallbackBoss[] = "BossAnim_200101001";

/// Enemies sort among the members, whose orders run from 10 at the top to 50 at the bottom.
int OrderAt(Vec2 place)
{
    // A place at y 250 gets order 10 and one at y -150 gets 50, so the lower figure has the higher
    // order.
    return ToInt(35 - place.y / 10);
}

/// No text of the server's may lead out of the folder that it names a file in.
bool IsPlainName(std::string_view name)
{
    return name.find_first_of("/\\") == std::string_view::npos;
}

Task<BundlePtr> LoadBossBundle(std::string templateName)
{
    const std::string name = "singlecampaign_boss." + ToLower(templateName);
    // The name is checked before a path is made from it. Null tells the caller that the name is
    // not plain or that no such file is there.
    if (!IsPlainName(name) ||
        !Orvell::FileManager::FileManager::IsFileExists(Lumbra::AssetLoader::BundlePath(name))) {
        co_return nullptr;
    }
    co_return co_await Lumbra::AssetLoader::LoadBundle(name);
}

} // namespace

void ActorSpawner::SpawnMembers()
{
    const auto members = FieldModels::AllMembers();
    for (int slot = 0; slot < MemberFigure::kSlotCount && std::cmp_less(slot, members.size());
         ++slot) {
        Object& object = view->Left->ChildAt(slot)->AddChild("Soldier", SoldierObject);
        auto& figure = *object.Get<MemberFigure>();
        figure.SortIntoSlot(slot);

        auto& soldier = object.Add<SoldierAction>(figure);
        auto& effects = object.Add<MemberEffects>(soldier);
        object.Add<SkillAction>(soldier, effects);
        effects.view = view;
        soldier.Manager = view;
        // Manager and behaviour are set before Initialize, which then finds them in place.
        soldier.behaviour = view->controller;
        soldier.Initialize(*members[slot]);
        object.SetPosition(kWaitingPlace);
    }
}

void ActorSpawner::RefillMembers()
{
    const auto actors = view->Members();
    const auto members = FieldModels::AllMembers();
    for (std::size_t slot = 0; slot < members.size(); ++slot) {
        // With 4 members and 3 actors, slots 0 to 2 are refilled and the fourth forces the reload.
        // Actors beyond the last member are left as they are.
        if (slot >= actors.size()) {
            view->controller->ForceReload();
            return;
        }
        actors[slot]->Initialize(*members[slot]);
        BringIn(*actors[slot]);
    }
}

void ActorSpawner::BringIn(SoldierAction& member) const
{
    member.GetObject().SetPosition(SitsOutJointAttack(member) ? kOutOfSight : MemberFigure::kPlace);
}

bool ActorSpawner::SitsOutJointAttack(const SoldierAction& member) const
{
    if (!view->jointAttackView->IsAttackOngoing()) {
        return false;
    }
    const auto& fire = view->jointAttack->FireInfo();
    const auto isOwnCard = [&](const auto& card) {
        return card.use_skill.uuid == member.GetObject().Name();
    };
    // A member without hp sits out. A living one does so only if the attack lists cards and none
    // of them is its own; no attack info or an empty list keeps it in place. Cards are matched by
    // the object's name, so that has to be the member's uuid.
    return member.hp <= 0 || (fire && !fire->card_attacks.empty() &&
                              std::ranges::none_of(fire->card_attacks, isOwnCard));
}

void ActorSpawner::CleanEnemies()
{
    StopAllRoutines();
    for (const Ref<EnemyActionPlayer>& enemy : view->Enemies()) {
        enemy->GetObject().DestroyNow();
    }
}

void ActorSpawner::SpawnEnemies()
{
    CleanEnemies();
    const auto enemies = FieldModels::AllEnemies();
    const auto bossCount = static_cast<int>(
        std::ranges::count_if(enemies, [](const Enemy& enemy) { return enemy->is_boss; }));
    // The pattern takes the minions first and the bosses second: 3 enemies with 1 boss ask for 2
    // and 1.
    auto places = EnemyPattern(static_cast<int>(enemies.size()) - bossCount, bossCount);
    std::set<int> placed;

    for (const Enemy& enemy : enemies) {
        // Each enemy takes the first place left of its own kind. One that finds none is left out,
        // and so is a repeated id, which uses up no place.
        const auto free = std::ranges::find(places, enemy->is_boss, &EnemyPosition::isBoss);
        if (free == places.end() || !placed.insert(enemy->usolo_battle_enemy_data_id).second) {
            continue;
        }
        if (enemy->is_boss) {
            Start(PlaceBoss(enemy, free->place));
        } else {
            PlaceMinion(enemy, free->place);
        }
        // The place was handed on by value, so a boss that is still loading keeps its own copy
        // after this.
        places.erase(free);
        if (enemy->is_rare) {
            Sound::PlayPriorSE("SE_CS_AppearRareAnim");
        }
    }
}

EnemyFigure& ActorSpawner::Place(const Enemy& enemy, const Template& build, Vec2 place) const
{
    Object& object =
        view->Right->AddChild(fmt::format("enemy_{}", enemy->usolo_battle_enemy_data_id), build);
    object.SetPosition(place);
    object.Get<SortingGroup>()->order = OrderAt(place);

    auto& figure = *object.Get<EnemyFigure>();
    auto& effects = object.Add<EnemyEffects>();
    auto& actor = object.Add<EnemyActionPlayer>(figure, effects);
    effects.view = view;
    actor.Manager = view;
    actor.behaviour = view->controller;
    actor.Initialize(enemy, FieldModels::IsFirstVisitOfWave());
    return figure;
}

void ActorSpawner::PlaceMinion(const Enemy& enemy, Vec2 place) const
{
    Place(enemy, EnemyObject, place).LoadPortrait(IsPlainName(enemy->img) ? enemy->img : "");
}

Routine ActorSpawner::PlaceBoss(Enemy enemy, Vec2 place)
{
    // Pads the picture's id to three characters: "7" gives "BossAnim_007", and a longer id stays
    // whole.
    const std::string name = fmt::format("BossAnim_{:0>3}", enemy->img);
    BundlePtr bundle = co_await LoadBossBundle(name);
    const bool hasOwnBundle = bundle != nullptr;
    if (!hasOwnBundle) {
        bundle = co_await LoadBossBundle(kFallbackBoss);
    }
    // Asked after the loads, which take time: a boss with this id that has come onto the field
    // meanwhile is not placed twice.
    if (ViewManager::FindEnemy(enemy->usolo_battle_enemy_data_id)) {
        co_return;
    }
    const Template build =
        bundle ? bundle->FindTemplate(hasOwnBundle ? name : kFallbackBoss) : Template();
    if (!build) {
        Log::Error("The boss {} has no template", name);
        // Built from the minions' template, so the boss still has an actor on the field.
        Place(enemy, EnemyObject, place);
        co_return;
    }

    EnemyFigure& boss = Place(enemy, build, place);
    if (FieldModels::IsFirstVisitOfWave()) {
        Sound::PlaySE("SE_CS_AppearBossAnim");
    }
    if (!hasOwnBundle) {
        // The fallback's own picture must not pass for this boss, so the body stays bare until the
        // right one has loaded.
        boss.body->SetSprite(nullptr);
        if (IsPlainName(name)) {
            // Started on the boss that the picture is for, not among the spawner's own routines,
            // which CleanEnemies stops.
            boss.Start(LoadBossPicture(boss, name));
        }
    }
}

Routine ActorSpawner::LoadBossPicture(Ref<EnemyFigure> boss, std::string name)
{
    // One loader serves boss after boss. It is made at the first need and emptied before each
    // load.
    if (!bossTextures) {
        bossTextures = TextureLoader::Create("ViewManager.Boss", 1);
    }
    bossTextures->Clear();
    co_await bossTextures->LoadTexture(
        Lumbra::GlobalDefine::CreateConnectionUrl(""), "client_files/solo/boss", name + ".png",
        [boss](TexturePtr texture) { boss->body->SetSprite(Sprite::Whole(std::move(texture))); });
}

} // namespace SingleCampaign
