/*
 * Moves the runners' shared parent from -8 to 8 while their animators play. Each routine begins
 * with ShowRunners, which chooses who is seen and puts the parent back at the left, and then moves
 * it with RunTo. Both end before the last run does, so the caller goes on while the shadows are
 * still leaving.
 */
#include "slot/stage/FusumaMirokaControl.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"

#include <algorithm>

namespace {

constexpr float kOffLeft = -8;
constexpr float kOffRight = 8;
constexpr int kKnocks = 10;
constexpr char kSpeedLevel[] = "SpeedLevel";

} // namespace

void SlotMirokaControl::Idle() const
{
    m_animator->SetParameter(kSpeedLevel, 1);
}

void SlotMirokaControl::Slash() const
{
    m_animator->SetParameter(kSpeedLevel, 0);
    Play("Slash_Wait");
}

Routine FusumaMirokaControl::pathGroup()
{
    ShowRunners(false);
    RunTo(kOffRight, m_fMoveTime).OnComplete(this, [this] { GetObject().SetX(kOffLeft); });
    // With a move time of 5 seconds this ends after 3.75, and the tween carries on by itself.
    co_await Wait(m_fMoveTime * 0.75);
}

Routine FusumaMirokaControl::patternKnock()
{
    ShowRunners(true);
    // Half the way in half the time: 8 units in 2.5 seconds, the same average speed as the group's
    // 16 in 5.
    co_await RunTo(0, m_fMoveTime / 2).Finished();

    PlayAnimation("Wait");
    const Seconds deadline = Time::Now() + LIMIT_TIME;
    // Touches are looked at once a frame, so several that begin in the same frame count as one
    // knock.
    for (int knocks = 0; knocks < kKnocks && Time::Now() < deadline;) {
        co_await NextFrame();
        if (Service<Input>().TouchBegan()) {
            ++knocks;
            PlayAnimation("Slash_Wait");
        }
    }

    PlayAnimation("Run_Only");
    RunTo(kOffRight, m_fMoveTime / 2);
    co_await Wait(m_fMoveTime / 4);
}

void FusumaMirokaControl::ShowRunners(bool lone) const
{
    for (const Ref<SlotMirokaControl>& runner : mirokaArr) {
        // With `lone` only the first runner is shown, without it all but the first.
        runner->SetActive((runner == mirokaArr.front()) == lone);
    }
    // The last run may still be under way, as the routines do not wait for it; it would drag the
    // parent off its new starting place.
    Tween::KillAll(GetObject());
    GetObject().SetX(kOffLeft);
    PlayAnimation("Run_Only");
}

void FusumaMirokaControl::PlayAnimation(std::string_view state, std::size_t first,
                                        std::size_t end) const
{
    // Capping `end` lets its default stand for all the runners.
    for (std::size_t i = first; i < std::min(end, mirokaArr.size()); ++i) {
        mirokaArr[i]->Play(state);
    }
}

Tween FusumaMirokaControl::RunTo(float x, Seconds duration) const
{
    return Tween::MoveTo(GetObject(), {x, 0}, duration);
}
