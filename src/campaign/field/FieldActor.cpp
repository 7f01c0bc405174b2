/*
 * Keeps a figure's marks and stat icons in step with the statuses of its actor, and ends its
 * reactions. Attach must come first, since marks, icons and poses are all reached through look.
 * New status effects wait in pendingShows until ShowPending hands them to ShowStatus, and
 * RemoveStatus clears both the wait and the mark.
 */
#include "campaign/field/FieldActor.h"

#include "campaign/field/Figure.h"
#include "campaign/field/SoundManager.h"
#include "campaign/model/Facts.h"
#include "campaign/room/EventTimer.h"
#include "engine/animation/Animator.h"

#include <cmath>

namespace SingleCampaign {

using Structure::StatusInfo;

double FieldActor::Rounded(double value)
{
    // 1.23456 becomes 1235 / 1000 = 1.235; halves round away from zero.
    constexpr double kThousandths = 1000;
    return std::round(value * kThousandths) / kThousandths;
}

void FieldActor::Attach(Figure& shown)
{
    look = shown;
    DamageNum = shown.damage->number;
    RecoverNum = shown.recovery->number;
}

void FieldActor::OnPossession(StateKind /*kind*/, const StatusInfo& status)
{
    pendingShows = {status.status_effect};
}

void FieldActor::TakeFirstStatuses(const Statuses& statuses)
{
    for (const StatusInfo& status : statuses) {
        if (const auto stat = StatOf(status.status_effect)) {
            shownStats[static_cast<std::size_t>(*stat)] = Rounded(status.value);
        } else {
            pendingShows.insert(status.status_effect);
        }
    }
}

void FieldActor::ShowPending(std::span<const int> statusEffects)
{
    // Asked for 5 and 7 while 3 and 5 wait, this shows 5 and leaves 3 waiting; a second such call
    // shows nothing.
    for (const int statusEffect : statusEffects) {
        if (pendingShows.erase(statusEffect) > 0) {
            ShowStatus(statusEffect);
        }
    }
}

void FieldActor::ShowStatus(int statusEffect)
{
    Sound::PlaySE(fmt::format("SE_CS_CharStatusEffect_{:03}", statusEffect));
    look->ShowStatusMark(statusEffect, true);
    if (statusEffect == StatusInfo::StatusEffectCategory_POISON) {
        look->ShowPoisoned(true);
    }
}

void FieldActor::RemoveStatus(int statusEffect)
{
    // One that ends before any reaction has shown it must not appear later, for good.
    pendingShows.erase(statusEffect);
    look->ShowStatusMark(statusEffect, false);
    if (statusEffect == StatusInfo::StatusEffectCategory_POISON) {
        look->ShowPoisoned(false);
    }
}

void FieldActor::RefreshStatIcons(double leastValue)
{
    const Statuses* statuses = CurrentStatuses();
    if (!statuses) {
        return;
    }
    const DateTime now = EventTimer::ServerTime();
    for (const StatusInfo& status : *statuses) {
        if (const auto stat = StatOf(status.status_effect)) {
            // Runs for each stat change in list order, so of two opposite ones the later hides the
            // icon of the earlier.
            look->statIcons->HideOppositeOf(*stat);
            if (status.value >= leastValue) {
                look->statIcons->Show(*stat, status.level, status.duration_date - now);
            }
        }
    }
}

void FieldActor::CompleteAfterPose(Completion completion)
{
    // IsFinal is read here, before the wait, so changing it while the pose runs does not affect
    // this completion.
    if (IsFinal && completion) {
        Start(AfterPose(std::move(completion)));
    }
}

void FieldActor::CompleteNow(const Completion& completion) const
{
    if (IsFinal && completion) {
        completion();
    }
}

Routine FieldActor::AfterPose(Completion completion)
{
    // The length is read only after the frame has ended, so that a pose begun in this frame can be
    // the one measured.
    co_await EndOfFrame();
    co_await Wait(look->animator->StateLength());
    completion();
}

} // namespace SingleCampaign
