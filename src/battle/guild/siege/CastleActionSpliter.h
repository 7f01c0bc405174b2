#pragma once

#include "engine/scene/Object.h"

inline namespace Engine {
class Animator;
}
class Main;
struct SiegeData;

/// Plays the enemy's castle in a siege: its hits, the cannon, its fall, and the return to the
/// field.
class CastleActionSpliter : public Component {
public:
    /// Where the castle's picture rests in its parent.
    static constexpr Vec2 kRestPosition{0.625, -0.745};

    bool IsCastleShown() const;
    void CastleStart() const;
    /// A siege attack lands; the last one brings the castle down.
    void CastleDamage();
    /// Brings down a castle that has no hit points left, unless an action is playing.
    void ForceCastleKnockdown();
    /// Ends a siege that the server has ended, at once.
    void ForcebackToNormal() const;

    Ref<Main> mainClass;
    Ref<Animator> castleBox;
    Ref<Object> CastleObject;
    Ref<Animator> Cannon;
    /// The read-out of damage, with the label "damage_score".
    Ref<Animator> damageScore;

private:
    void OnUpdate() override;

    const SiegeData& Siege() const;
    /// The castle still stands on the field, but the server is back in the normal mode.
    bool IsSiegeOver() const;
    Routine FireCannon();
    Routine castleDown();
    Routine adjustCastleTransform();
    Routine Fall(std::string state, Seconds duration);
    void backToNormal() const;
};
