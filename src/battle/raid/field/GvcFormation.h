#pragma once

#include "battle/common/SolParam.h"
#include "engine/scene/Object.h"

#include <array>

class GvcMain;

/// The guild's two rows and the figures that stand for them. The rows keep their first length.
class GvcFormation : public Component {
public:
    static constexpr char kFighter[] = "Sprites/job/JobGVC";

    /// Once, from the first context.
    void Build(const JsonObject& context);
    /// Takes in the members' points, and lets those who have changed places do so.
    void Update(const JsonObject& context);
    void switchVanguardFormation(bool isVanguard) const;

    /// These three take in the player's own rear figure while it is shown.
    void PlayOnAll(std::string_view state) const;
    void RefreshFighters() const;
    void StandStill() const;
    /// Tells the fighters of a new context and of the actions that came with it.
    void AwaitBlows(const JsonObject& guildAction, const JsonObject& enemyAction) const;
    /// Null for somebody in no row.
    const SolParam* FindMember(int uid) const;

    Ref<GvcMain> main;
    std::array<Ref<Object>, 5> lhsList;
    Ref<Object> LhsBackMyself;
    Ref<Object> LhsBackOther;
    /// The parent of the rear guards' action players.
    Ref<Object> LhsBack;

    /// The front line, by slot.
    std::vector<Ref<Object>> LhsUserList;

private:
    Object& AddFigure(Object& anchor, std::string name, int order) const;
    void vanguardSet();
    void backSet();
    void changeVanSol(Object& fighter, const SolParam& member);
    bool IsTall(int jobId) const;
    std::vector<Ref<Object>> ShownFigures() const;

    std::vector<SolParam> LHSVangurdList;
    std::vector<SolParam> LHSBackList;
    Ref<Object> myself;
    int playerJob = 0;
};
