#pragma once

#include "campaign/joint/JointViews.h"

#include <memory>

namespace SingleCampaign {

namespace Structure {
struct VarothAttackFireInfo;
struct VarothAttackInfo;
} // namespace Structure

class MemberStaging;
class VarothAttackManager;
class ViewManager;

/// The closing blow of a joint attack: its splash, its effect, and the result on the enemies.
class UnisonAttack : public Component {
public:
    static constexpr char kEffectBundle[] = "singlecampaign_varoth_attack_effect";

    /// "VarothAttackEffect_XXL_001_002" for the level "xxl" and the attribute 4.
    static std::string EffectName(std::string_view level, int attribute);
    /// The one or two card attributes that make up a unison attribute; none unless it is 1 to 6.
    static std::vector<int> ElementsOf(int attribute);

    /// The splash, with the change of music.
    Routine enterBushinKyougekiAsync() const;
    /// Plays the effect, and completes the attack as it hits; at once if there is no such effect.
    void startBushinKyougeki(const Structure::VarothAttackInfo& attack);
    /// Puts the server's result into the models and shows it. Ends when the last enemy that was
    /// hit has reeled or fallen.
    Routine dealBushinKyougekiDamage(std::shared_ptr<const Structure::VarothAttackFireInfo> result);
    /// Lets the enemies fall again, which they do not during the card attacks.
    void stripInvincibleArmor() const;
    /// Takes away an effect that is playing, before it can hit.
    void Cancel();

    JointLayers layers;
    Ref<VarothAttackManager> manager;
    Ref<ViewManager> view;
    Ref<MemberStaging> staging;

private:
    Routine EndEffect();
    void Hit();

    Ref<Object> effect;
    bool IsDamageEffectPlayed = false;
};

} // namespace SingleCampaign
