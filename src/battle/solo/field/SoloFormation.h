#pragma once

#include "battle/solo/field/SoloMonster.h"
#include "battle/solo/field/SoloSoldier.h"

#include <array>

/// Puts the solo battle's members into their slots, and knows who stands on the field.
class SoloFormation {
public:
    static constexpr std::size_t kSlotsPerSide = 5;

    struct Slot {
        Ref<Object> object;
        Ref<Object> status;
        /// Only the boss side has one.
        Ref<Object> turnCount;
    };

    static JsonObject MembersOf(const JsonObject& context, std::string_view side);

    /// Places both sides of the first context.
    void vangurardSet(SoloMain& main);
    /// Places the players who have joined since.
    void updateAssistState(SoloMain& main);
    /// The player's side first, each in the order of its slots.
    std::vector<Ref<SoloActionSpliter>> Units() const;
    /// Empty if that member is not on the field.
    Ref<SoloSoldier> SoldierOf(int uid) const;

    std::array<Slot, kSlotsPerSide> lhsList;
    std::array<Slot, kSlotsPerSide> rhsList;
    /// Holds the boss's auras, in the order of the attributes.
    Ref<Object> bossEffect;
    std::array<Ref<Object>, 3> auras;

    std::vector<Ref<SoloSoldier>> LhsUserList;
    std::vector<Ref<SoloMonster>> RhsUserList;

private:
    void PlaceSoldier(SoloMain& main, const SolParam& member);
    void PlaceMonster(SoloMain& main, const SolParam& member, std::size_t index);
};
