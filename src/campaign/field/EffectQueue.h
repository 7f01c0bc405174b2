#pragma once

#include "campaign/model/Facts.h"
#include "engine/scene/Object.h"

#include <deque>

namespace SingleCampaign {

class FieldActor;
class ViewManager;

/// Presents the effects of one attack one after another. The reaction of an effect's last target
/// moves it on; where there is none, the queue moves on by itself, so it always comes to its end.
class EffectQueue : public Component {
public:
    using Fact = Structure::SkillAttackFactInfo;
    using Effect = Structure::EffectInfo;

    /// Takes the fact's effects in place of any others, without beginning.
    void Load(const Fact& attack, std::function<void()> onEnd = {});
    /// Presents the first effect, or ends the attack if there is none.
    void EffectSelect();
    /// Drops the effects; the attack does not end.
    void Clear() { Load({}); }
    bool IsBusy() const { return !effectList.empty(); }

    Ref<ViewManager> view;

protected:
    using Advance = std::function<void()>;

    /// The values that a scan of the statuses shows even when they are the last ones shown.
    enum class AlwaysShown { None, OfBuffs, OfDebuffs };
    using Reaction = void (FieldActor::*)(Advance, std::string_view);

    struct ScanRule {
        Reaction reaction;
        AlwaysShown alwaysShown = AlwaysShown::None;
        /// A stat change that was played already moves the queue on like a repeated one.
        bool playedAdvances = false;
    };

    /// "001_002_004": a prefix, the attribute and the level.
    static std::string CodeOf(std::string_view prefix, const Effect& effect);
    /// Shows a template of the big effects over one side of the field for a while, if there is one.
    static void ShowBigEffect(const std::string& name, Object& side);
    static bool IsBig(const Effect& effect);

    /// Starts an effect; false for one that cannot be presented.
    virtual bool Present(const Effect& effect) = 0;
    /// What moves this attack on by one effect. It does nothing once another attack is loaded.
    Advance Advancer();
    /// Shows the target's first new stat change or, failing that, a general reaction; false if
    /// neither. Each repeated value before it moves the queue on.
    bool ScanStatuses(FieldActor& target, const ScanRule& rule);
    /// Runs one target's step, which says whether it started a reaction. After the last target the
    /// queue moves on even if that is missing, shows nothing or is destroyed meanwhile.
    void RunStep(const Ref<FieldActor>& target, bool isFinal, const std::function<bool()>& step);

    Fact fact;
    /// Counts the attacks that were loaded.
    int serial = 0;

private:
    void SpliceEffectList();
    Routine OutliveFinal(Ref<FieldActor> target);

    std::deque<Effect> effectList;
    std::function<void()> onEnded;
    /// Counts the attacks loaded and the effects finished.
    int progress = 0;
};

} // namespace SingleCampaign
