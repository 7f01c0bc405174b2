#pragma once

#include "campaign/model/Facts.h"
#include "engine/core/Ref.h"

namespace Lumbra {
class SocketClient;
}

namespace SingleCampaign {

class BehaviourController;

/// Applies the lists of attacks and misses, the members' and the enemies', in the order of their
/// ids. The models change at once; the view catches up in its own time.
class AttackFacts : public Tracked {
public:
    explicit AttackFacts(BehaviourController& controller) : room(controller) {}

    void ListenInBattle(Lumbra::SocketClient& client);
    /// The player has fallen for good unless the server offers to go on, and has not been asked.
    bool MustOfferContinue() const;

private:
    enum class Side { Members, Enemies };

    void ApplyList(Side side, const JsonObject& list);
    /// A fact or a miss of the player's answers a skill that it asked for.
    void NoteAnswerTo(int actorId) const;
    void ApplyFact(Side side, Structure::SkillAttackFactInfo fact) const;
    void ApplyMiss(Side side, const JsonObject& miss) const;
    void EndRareWaveIfWiped() const;

    BehaviourController& room;
};

} // namespace SingleCampaign
