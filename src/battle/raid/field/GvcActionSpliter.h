#pragma once

#include "battle/common/field/BattleActionPlayer.h"

class GvcMain;

/// The action player of a raid's fighter. When its blow has landed it hands the action on to the
/// enemies, who react and may strike back.
class GvcActionSpliter : public BattleActionPlayer<GvcMain> {
public:
    /// The names of the player's figure in the rear, and of the one that the others there share.
    static constexpr char kOwnFigure[] = "back_myself";
    static constexpr char kSharedFigure[] = "back_other";

    void EndFirstAction() override;
    void deadOrAlive() override;
    /// Plays what an enemy's action does to it. An action of its own that is under way goes on.
    void ReactToEnemy(const JsonObject& action);
    /// A context has come with these actions. If one of them hits the fighter, its box keeps what
    /// it shows until the blow is seen, or, for one who has just taken the place, shows the points
    /// that the blow found; otherwise the box follows the record from now on, unless an earlier
    /// blow is still on its way.
    void AwaitBlows(const JsonObject& guildAction, const JsonObject& enemyAction);
    /// Stops what the fighter is playing and has it stand; one who has fallen stays down.
    void StandStill() const;
    /// An attack on a castle, which a raid never sends: the damage goes to the castle's read-out
    /// where the scene has one.
    virtual void analyzeSiegeAttackDelta();

protected:
    BattleScreen& Screen() const override;
    std::vector<Ref<Object>> Fighters() const override;
    const SolParam* Member() const override;
    const PlaybackStyle& Style() const override;

    void OnCreate() override;
    void OnStart() override;
    bool TakesAction(const JsonObject& action) const override;
    void Dispatch(const std::string& type, int jobId, int effectCode) override;
    Routine analyzeAttackDelta(int jobId, int effectCode) override;
    void MyState() override;
    int ShownHp(const SolParam& member) const override;

    /// The clip, the message and the job's special effect. A meteor has a clip of its own.
    void Strike(const std::string& clip, int jobId, int effectCode, const char* gameMode);
    bool IsPlayer() const;
    void ShowCastleDamage() const;
    /// The entry of the action's list of those hit that names this fighter; empty if none does.
    JsonObject HitOn(const JsonObject& action) const;
    /// A blow on the fighter has been taken in, by its own reaction or by an enemy, and is still
    /// to be seen.
    bool IsBlowOnItsWay() const;

    /// What the box shows in place of the record: the points from before a blow that has not been
    /// seen yet, then the blow's own figure, until the next context.
    std::optional<int> heldHp;
    int drawnHp = 0;
    /// Whose points the box shows, 0 for nobody's.
    int drawnUid = 0;
};
