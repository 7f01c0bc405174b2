#pragma once

#include "battle/common/SolParam.h"
#include "engine/scene/Object.h"

#include <array>

class PVMain;

/// The two front rows of a duel. Its fighters keep their slots to the end; the rear stays unseen.
class PVFormation : public Component {
public:
    static constexpr int kSlotsPerSide = 5;
    using Slots = std::array<Ref<Object>, kSlotsPerSide>;

    /// Once, from the controller's first context.
    void Build();
    /// Takes in the members' points. One whom the context leaves out stays as he was.
    void Update(const JsonObject& context);
    void RaiseHpBars(const std::vector<int>& tallJobs) const;
    /// Each fighter redraws its status and takes its standing or fallen pose.
    void RefreshFighters() const;

    /// The own side's first.
    std::vector<Ref<Object>> Fighters() const;
    const SolParam* MemberOf(const Object& fighter) const;

    Ref<PVMain> main;
    Slots lhsList;
    Slots rhsList;

private:
    struct Unit {
        Ref<Object> fighter;
        std::string side;
        SolParam member;
    };

    /// Gives the number of fighters.
    int vangurardSet(bool isOwn);

    std::vector<Unit> units;
};
