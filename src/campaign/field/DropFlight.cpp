/*
 * Builds a drop effect under a defeated enemy, lets it rest, sends it to a named object in the
 * scene and destroys it when its animation ends. The public routines only choose a route and Fly
 * carries it out. Its result becomes theirs, so a caller that awaits it can count the drop after
 * it has landed.
 */
#include "campaign/field/DropFlight.h"

#include "campaign/field/EnemyFigure.h"
#include "campaign/field/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "foundation/content/AssetLoader.h"

#include <array>

namespace SingleCampaign::DropFlight {

namespace {

struct Route {
    std::string templateName;
    std::string destination;
    Seconds rest;
    Seconds travel;
    /// Played as it takes off.
    std::string cue;
    Vec2 place;
    Vec2 scatter;
};

constexpr std::array kRarityNames{"R", "SR", "SSR"};
constexpr Seconds kTreasureInterval = 0.3s;
constexpr double kScatter = 0.18;

Task<bool> Fly(Ref<EnemyFigure> from, Route route)
{
    const Template build = Lumbra::AssetLoader::Instance().GetAsset(kBundle, route.templateName);
    if (!build) {
        co_return false;
    }
    const Ref<Object> drop = from->GetObject().AddChild(route.templateName + "(Clone)", build);
    drop->SetScale(from->isBoss ? EnemyFigure::kMinionScale : 1);
    drop->SetPosition(route.place);
    const Ref<Object> body = drop->FindChild(route.templateName + "_c");
    if (!body) {
        co_return false;
    }
    body->SetPosition(route.scatter);

    co_await Wait(route.rest);
    if (!route.cue.empty()) {
        Sound::PlaySE(route.cue);
    }
    // Without a destination the drop stays where it is, but it still plays to its end and counts
    // as arrived.
    if (const Ref<Object> destination = Find(route.destination)) {
        Tween::MoveToWorld(drop, destination->WorldPosition(), route.travel);
    }
    // The state's length includes the rest that has already passed. With a rest of 1.4 s, a state
    // of 2.4 s leaves 1 s here, enough for a travel of 0.6 s.
    co_await Wait(drop->Get<Animator>()->StateLength() - route.rest);
    drop->Destroy();
    co_return true;
}

} // namespace

std::string TreasureName(int rarity)
{
    // The range is checked before the name is looked up: 1 gives "R", 3 gives "SSR", and 0 or 4
    // gives an empty name.
    const bool known = rarity >= 1 && std::cmp_less_equal(rarity, kRarityNames.size());
    return known ? fmt::format("ObtainItemEffect_{}", kRarityNames[rarity - 1]) : "";
}

Task<bool> Treasure(Ref<EnemyFigure> from, int rarity, int index)
{
    co_await Wait(index * kTreasureInterval);
    // The route carries no cue, because ShowDrops plays the sound of an item itself.
    Route route{TreasureName(rarity), fmt::format("ToDrop_{}", rarity), 1.3s, 0.5s};
    if (index > 0) {
        route.scatter = {Random::Float(-kScatter, kScatter), Random::Float(-kScatter, kScatter)};
    }
    co_return co_await Fly(from, route);
}

Task<bool> Money(Ref<EnemyFigure> from)
{
    return Fly(from,
               {"ObtainGoldEffect", "DropArea/MoneyDrop", 1.4s, 0.6s, "SE_CS_ObtainGoldEffect"});
}

Task<bool> Experience(Ref<EnemyFigure> from)
{
    const Vec2 place = from->isBoss ? Vec2{10, -20} : Vec2{0.1, -0.2};
    return Fly(from, {"ObtainExPointEffect", "DropArea/EXPDrop", 1.5s, 0.6s,
                      "SE_CS_ObtainExPointEffect", place});
}

} // namespace SingleCampaign::DropFlight
