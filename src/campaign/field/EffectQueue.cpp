/*
 * Holds the effects of one attack in a list and works through it from the front. Load fills the
 * list, EffectSelect presents its front, and the reaction of a target calls an Advance, which
 * drops that front and presents the next. Two counters keep late callbacks in check: serial shows
 * that the attack has been replaced, and progress shows that the queue has already moved on.
 */
#include "campaign/field/EffectQueue.h"

#include "campaign/field/FieldActor.h"
#include "engine/core/Log.h"
#include "foundation/content/AssetLoader.h"

namespace SingleCampaign {

namespace {

constexpr int kBigLevel = 4;
constexpr Seconds kBigEffectTime = 2s;

bool IsUp(Stat stat)
{
    return stat == Stat::AttackUp || stat == Stat::DefenceUp;
}

std::string_view KindOf(Stat stat)
{
    return stat == Stat::AttackUp || stat == Stat::AttackDown ? "atk" : "def";
}

} // namespace

void EffectQueue::Load(const Fact& attack, std::function<void()> onEnd)
{
    fact = attack;
    effectList.assign(fact.effects.begin(), fact.effects.end());
    onEnded = std::move(onEnd);
    // An Advance made for an earlier attack now holds an old serial, so it does nothing when its
    // reaction ends.
    ++serial;
    ++progress;
}

void EffectQueue::EffectSelect()
{
    if (effectList.empty()) {
        // The callback is taken out before it runs, so it runs once and may itself load the next
        // attack without having its new callback wiped.
        if (const auto end = std::exchange(onEnded, nullptr)) {
            end();
        }
        return;
    }
    // A copy, because presenting an effect may move the queue on.
    const Effect effect = effectList.front();
    if (!Present(effect)) {
        SpliceEffectList();
    }
}

void EffectQueue::SpliceEffectList()
{
    if (!effectList.empty()) {
        effectList.pop_front();
        ++progress;
        EffectSelect();
    }
}

EffectQueue::Advance EffectQueue::Advancer()
{
    return Owned(this, [this, attack = serial] {
        if (attack == serial) {
            SpliceEffectList();
        }
    });
}

void EffectQueue::RunStep(const Ref<FieldActor>& target, bool isFinal,
                          const std::function<bool()>& step)
{
    // A step may finish its reaction at once and move the queue on by itself. Moving on again
    // afterwards would drop the next effect unseen, which the comparison with this count prevents.
    const int before = progress;
    if (target) {
        // Set before the step runs, because the reaction that the step starts reads it.
        target->IsFinal = isFinal;
    }
    const bool reacts = target && step();
    if (!isFinal || progress != before) {
        return;
    }
    if (reacts) {
        Start(OutliveFinal(target));
    } else {
        SpliceEffectList();
    }
}

Routine EffectQueue::OutliveFinal(Ref<FieldActor> target)
{
    const int awaited = progress;
    // Load raises progress too, so a new attack also ends this wait. If the count is still the
    // same afterwards, the target vanished before its reaction could move the queue.
    co_await Until([&] { return !target || progress != awaited; });
    if (progress == awaited) {
        SpliceEffectList();
    }
}

bool EffectQueue::ScanStatuses(FieldActor& target, const ScanRule& rule)
{
    FieldActor::Statuses* statuses = target.CurrentStatuses();
    if (!statuses) {
        return false;
    }
    int passedOver = 0;
    std::optional<std::string_view> kind;
    for (Structure::StatusInfo& status : *statuses) {
        const auto stat = StatOf(status.status_effect);
        if (!stat || (status.IsPlayed && !rule.playedAdvances)) {
            // A status without a usable stat change asks for the general reaction, which is an
            // empty kind, but only if the scan reaches it as the last one.
            if (&status == &statuses->back()) {
                kind = "";
            }
            continue;
        }
        const double value = FieldActor::Rounded(status.value);
        // With OfBuffs, an "up" stat is shown again at 1 and a "down" stat at 0. With OfDebuffs it
        // is the other way round.
        const double neutral = IsUp(*stat) == (rule.alwaysShown == AlwaysShown::OfBuffs) ? 1 : 0;
        const bool isAlwaysShown = rule.alwaysShown != AlwaysShown::None && value == neutral;
        double& shown = target.shownStats[static_cast<std::size_t>(*stat)];
        if (status.IsPlayed || (value == shown && !isAlwaysShown)) {
            ++passedOver;
            continue;
        }
        status.IsPlayed = true;
        shown = value;
        kind = KindOf(*stat);
        break;
    }

    const Advance advance = Advancer();
    if (kind) {
        (target.*rule.reaction)(advance, *kind);
    }
    // The advances wait until the loop is over, since each may present the next effect, which can
    // scan these same statuses.
    for (int count = 0; count < passedOver; ++count) {
        advance();
    }
    return kind.has_value();
}

std::string EffectQueue::CodeOf(std::string_view prefix, const Effect& effect)
{
    return fmt::format("{}_{:03}_{:03}", prefix, effect.attribute, effect.level);
}

bool EffectQueue::IsBig(const Effect& effect)
{
    return effect.level >= kBigLevel;
}

void EffectQueue::ShowBigEffect(const std::string& name, Object& side)
{
    if (const Template build =
            Lumbra::AssetLoader::Instance().GetAsset("singlecampaign_big_effects", name, false)) {
        side.FindChild("BigEffects")->AddChild(name, build).DestroyAfter(kBigEffectTime);
    }
}

} // namespace SingleCampaign
