/*
 * Sets the draw order and position of fighters' figures, working on parts that it finds by path
 * below each fighter. OrderOfSlot gives a vanguard's order, which can be passed to SetOrder to
 * spread it over the figure, its effects and its bar.
 */
#include "battle/common/FighterLayout.h"

#include "engine/render/Drawable.h"

#include <array>

namespace {

constexpr int kVanguardOrder = 35;
// The lower a slot stands on the field, the later it is drawn: slot 3 at height 0.6 gets 35 + 1 =
// 36, slot 2 at 0.23 gets 35 + 5 = 40. All five stay below kRearOrder.
constexpr std::array kDepthOfSlot{3, 5, 1, 4, 2};
constexpr double kTallBarLift = 0.05;

struct Layer {
    const char* path;
    int above;
};
constexpr std::array<Layer, 13> kLayers{{{"Job/JobPosition/Job", 0},
                                         {"attack_effect", 0},
                                         {"card_effect", 0},
                                         {"arts_effect", 0},
                                         {"status_up", 0},
                                         {"status_down", 0},
                                         {"heal_pole", 0},
                                         {"heal_ball", 0},
                                         {"skill_effect", 1},
                                         {"dust", 1},
                                         {"spirit", 1},
                                         {"HP/HPbarPosition/bar_bg", 1},
                                         {"HP/HPbarPosition/hp_bar", 2}}};

} // namespace

int FighterLayout::OrderOfSlot(int slot)
{
    // A slot outside 1 to 5 makes at() throw.
    return kVanguardOrder + kDepthOfSlot.at(slot - 1);
}

void FighterLayout::SetOrder(Object& fighter, int order)
{
    for (const auto& [path, above] : kLayers) {
        const Ref<Object> part = fighter.FindChild(path);
        // Figures need not have every part; a missing one is passed over.
        if (const Ref<Drawable> drawable = part ? part->Get<Drawable>() : nullptr) {
            drawable->order = order + above;
        }
    }
}

void FighterLayout::Place(const std::array<Ref<Object>, 5>& objects,
                          const std::array<Vec2, 5>& positions)
{
    for (std::size_t index = 0; index < objects.size(); ++index) {
        objects[index]->SetPosition(positions[index]);
    }
}

void FighterLayout::RaiseHpBar(Object& fighter)
{
    Object& bar = *fighter.FindChild("HP");
    // The lift is relative, so each call adds another 0.05.
    bar.SetWorldPosition(bar.WorldPosition() + Vec2{0, kTallBarLift});
}
