#pragma once

#include "campaign/joint/JointViews.h"

#include <memory>

namespace SingleCampaign {

namespace Structure {
struct BushinKyogekiMemberAlignInfo;
struct SkillAttackFactInfo;
struct VarothAttackFireInfo;
} // namespace Structure

class JoinPhase;
class JointGauge;
class MainUI;
class MemberStaging;
class TextureLoader;
class UnisonAttack;
class VarothAttackManager;
class ViewManager;

/// Plays a fire broadcast: the transit, each joined member's card attack in turn, and then the
/// unison attack.
class CardAttackSequence : public Component {
public:
    static constexpr Seconds TIME_WAIT_CARD_ATTACK_CUTIN = 1s;
    static constexpr Seconds TIME_WAIT_CARD_ATTACK_INTERVAL_PER_USER = 2s;
    static constexpr Seconds TIME_WAIT_BEFORE_UNISON_ATTACK_SPLASH = 2s;
    static constexpr Seconds TIME_WAIT_BEFORE_UNISON_ATTACK_FORMATION = 0.6s;
    static constexpr Seconds TIME_WAIT_BEFORE_UNISON_ATTACK = 2.5s;

    void startCardAttack();
    /// Stops the sequence, and takes the transit and the card away.
    void Close();

    JointLayers layers;
    Ref<VarothAttackManager> manager;
    Ref<ViewManager> view;
    Ref<MainUI> ui;
    Ref<JointGauge> gauge;
    Ref<JoinPhase> joinPhase;
    Ref<MemberStaging> staging;
    Ref<UnisonAttack> unisonAttack;
    Ref<TextureLoader> texturesForCutin;

private:
    using Result = std::shared_ptr<const Structure::VarothAttackFireInfo>;
    using Entry = Structure::BushinKyogekiMemberAlignInfo;

    Routine startCardAttackAsync(Result result);
    Routine Transit(Result result);
    Routine shutdownTransitContainer(Seconds delay) const;
    Routine PresentCard(Entry entry) const;
    void PlayCardAttack(const Structure::SkillAttackFactInfo& attack);
    Routine startCardAttackCutin() const;

    RoutineHandle sequence;
};

} // namespace SingleCampaign
