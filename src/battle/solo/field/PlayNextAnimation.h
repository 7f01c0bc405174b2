#pragma once

#include "engine/animation/Animator.h"

/// Turns the "start_value" that an enemy's clips may write into the clip that follows.
class PlayNextEnemyAnimation : public Component {
public:
    enum Cue { kIdle = 0, kAttack = 2, kDamaged = 3, kDeath = 4 };

    /// Binds "start_value" and the events that the clips may fire.
    virtual void Follow(Animator& animator);

    void stopObjectAnimation(const std::string& name) { SetRunning(name, false); }
    void playObjectAnimation(const std::string& name) { SetRunning(name, true); }

    int start_value = kIdle;

protected:
    /// Whether `cue` was written, which is then used up.
    bool Takes(Cue cue);

    Ref<Animator> clips;

private:
    void OnUpdate() override;
    static void SetRunning(const std::string& name, bool isRunning);
};

/// The same for the boss, whose clips may also ask for its death, and for a lunge step by step.
class PlayNextAnimation : public PlayNextEnemyAnimation {
public:
    void Follow(Animator& animator) override;

    Routine bossAttackMove();
    Routine goToIdle(int previousState);

    /// Set by the killing blow, so that the next damage ends in death.
    bool boss_dead = false;

private:
    void OnUpdate() override;

    /// The steps of the lunge that have been taken, out and back.
    int lungeSteps = 0;
    bool attack_move = false;
};
