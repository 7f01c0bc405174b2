#pragma once

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"

/// One ninja's animations.
struct SlotMirokaControl : Component {
    void Play(std::string_view state) const { m_animator->Play(state, 0); }
    void Idle() const;
    void Slash() const;

    Ref<Animator> m_animator;
};

/// The ninja whose shadows run behind the closed doors. Moving this object moves them all: -8 is
/// off to the left and 8 off to the right.
class FusumaMirokaControl : public Component {
public:
    /// The group runs across. Ends while they are still on their way out.
    Routine pathGroup();
    /// One runs in and waits for ten knocks, or ten seconds.
    Routine patternKnock();
    /// Plays the state on the runners from `first` up to, but without, `end`.
    void PlayAnimation(std::string_view state, std::size_t first = 0,
                       std::size_t end = SIZE_MAX) const;

    /// The first is the one who waits; the rest are the group.
    std::vector<Ref<SlotMirokaControl>> mirokaArr;
    Seconds m_fMoveTime = 5s;
    Seconds LIMIT_TIME = 10s;

private:
    void ShowRunners(bool lone) const;
    Tween RunTo(float x, Seconds duration) const;
};
