#pragma once

#include "campaign/joint/JointViews.h"

#include <optional>

namespace SingleCampaign {

class JointGauge;
class MainUI;
class TextureLoader;
class VarothAttackManager;

/// The gathering of a joint attack: a cut-in for each member who joins, the CPU allies' and the
/// automatic join, and the request to fire once nobody is left to wait for.
class JoinPhase : public Component {
public:
    static constexpr int NUM_MAX_VAROTH_ATTACK_MEMBERS = 5;

    /// On the first join broadcast.
    void raiseYourSword() const;
    /// On every join broadcast.
    void raiseYourVoice();
    /// Asks to fire, once in an attack, and says after `delay` that all have joined.
    void singTheEpicSymphony(Seconds delay);

    bool HasAskedToFire() const { return attackBegins.has_value(); }
    /// How long the attack must still wait, so that it begins at one time on every screen.
    Seconds TimeUntilAttack() const;

    /// Takes the layer away, and stops whatever was still to come on it.
    void Close();
    void Reset() { attackBegins.reset(); }

    JointLayers layers;
    Ref<VarothAttackManager> manager;
    Ref<JointGauge> gauge;
    Ref<MainUI> ui;
    Ref<TextureLoader> texturesForSpirit;

private:
    Routine popJoinCutinObject(std::string uuid, std::string card, Seconds rampUpTime);
    Routine showAwaitingEffect(Seconds delay) const;
    const JoinCutinView* solveJoinCutinObject(std::string_view uuid) const;
    void JoinAutomatically() const;

    /// In real time.
    std::optional<Seconds> attackBegins;
};

} // namespace SingleCampaign
