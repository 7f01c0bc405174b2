/*
 * Turns the cues that clips write into start_value into the next clip. OnUpdate polls the value,
 * and Takes clears the cue it finds, so that a clip is started once per cue. Follow has to run
 * before a cue is handled, because it sets the clips that OnUpdate plays.
 */
#include "battle/solo/field/PlayNextAnimation.h"

namespace {

constexpr int kStepsOut = 15;
constexpr double kStepLength = 0.02;
constexpr Seconds kStepDelay = 0.1s;
constexpr Seconds kIdleDelay = 1s;

} // namespace

void PlayNextEnemyAnimation::Follow(Animator& animator)
{
    clips = animator.Bind("start_value", &PlayNextEnemyAnimation::start_value)
                .On("stopObjectAnimation", *this, &PlayNextEnemyAnimation::stopObjectAnimation)
                .On("playObjectAnimation", *this, &PlayNextEnemyAnimation::playObjectAnimation);
}

void PlayNextEnemyAnimation::OnUpdate()
{
    if (Takes(kDamaged)) {
        clips->Play("enemy_damaged");
    }
}

bool PlayNextEnemyAnimation::Takes(Cue cue)
{
    return start_value == cue && std::exchange(start_value, kIdle) == cue;
}

void PlayNextEnemyAnimation::SetRunning(const std::string& name, bool isRunning)
{
    if (const Ref<Animator> animation = Find<Animator>(name)) {
        animation->SetEnabled(isRunning);
    }
}

void PlayNextAnimation::Follow(Animator& animator)
{
    PlayNextEnemyAnimation::Follow(animator);
    animator.On("bossAttackMove", *this, &PlayNextAnimation::bossAttackMove)
        .On("goToIdle", *this, &PlayNextAnimation::goToIdle);
}

void PlayNextAnimation::OnUpdate()
{
    if (start_value == kAttack) {
        // This cue is not used up here. It stands until something else is written, such as the
        // kIdle at the end of the lunge.
        attack_move = true;
        clips->SetParameter("is_attack", 1);
    }
    if (Takes(kDamaged)) {
        clips->Play("boss_damaged");
        // A kDeath written here is taken by the next check in the same update.
        start_value = boss_dead ? kDeath : kIdle;
    }
    if (Takes(kDeath)) {
        clips->Play("boss_death");
        if (const Ref<Object> effect = Find("Boss_effect")) {
            effect->SetActive(false);
        }
    }
}

Routine PlayNextAnimation::bossAttackMove()
{
    co_await Wait(kStepDelay);
    // Steps 1 to 15 move out by 0.02 each, 0.3 in all, and steps 16 to 30 move back. The call
    // after that finds the count at 30 and resets the lunge.
    if (lungeSteps == 2 * kStepsOut) {
        lungeSteps = 0;
        start_value = kIdle;
        attack_move = false;
        clips->SetLayerWeight(1, 1);
        clips->SetParameter("is_attack", 0);
    } else if (attack_move) {
        GetObject().MoveBy({lungeSteps++ < kStepsOut ? kStepLength : -kStepLength, 0});
    }
}

Routine PlayNextAnimation::goToIdle(int previousState)
{
    clips->Play("EmptyDummy");
    co_await Wait(kIdleDelay);
    if (previousState == kAttack || previousState == kDamaged) {
        start_value = kIdle;
        clips->Play("boss_idle");
    }
}
