/*
 * Stages one unison attack after another in a campaign battle and registers this as the stretch
 * "campaign". Begin enters the battle with five members. Round broadcasts a join and then a fire,
 * and runs until VarothAttackManager has no attack ongoing. Both messages carry attackId, which
 * the join raises, so the join has to go out before Result() builds the fire.
 */
#include "bench/Stretch.h"
#include "campaign/CampaignTest.h"
#include "campaign/joint/VarothAttackManager.h"

namespace SingleCampaign {
namespace {

/// The unison attack of the player and two CPU allies: their cards' cut-ins, the joint cut-ins and
/// the attack on both enemies, again and again.
class BusyCampaign : public CampaignTest {
public:
    void Begin()
    {
        members = {Member(1, 100), Member(2), Member(3, 100), Member(4, 100), Member(5)};
        Enter();
    }

    void Round()
    {
        JsonArray joined;
        for (const int id : {1, 3, 4}) {
            JsonObject member = Member(id, 100);
            member.Set("attack_card", std::to_string(id * 10));
            joined.Add(member);
        }
        Broadcast("varoth_attack_join", JsonObject{{"id", ++attackId},
                                                   {"members", joined},
                                                   {"deadline", ServerSeconds() + 10}});
        Broadcast("varoth_attack_fire", Result());
        // Running the attack to its end keeps the next round's join from arriving while this one
        // still plays.
        Require(
            RunUntil([] { return !Find<VarothAttackManager>("GameManager")->IsAttackOngoing(); },
                     40s),
            "the unison attack did not end");
    }

    using WorldTest::errors;

private:
    static JsonObject CardAttack(int memberId, int cardId)
    {
        return CardStrike(memberId, cardId,
                          {Enemy(1, kFullHp / 2, 100), Enemy(2, kFullHp / 2, 100)});
    }

    JsonObject Result()
    {
        // Each 300 is the three card attacks' 100 added up. The figures are the same in every
        // round, however many are played.
        const JsonArray after{Enemy(1, kFullHp / 2, 300), Enemy(2, kFullHp / 2, 300)};
        const JsonObject unison{
            {"attribute", 6}, {"effect_level", "xxl"}, {"name", "紅蓮"}, {"enemies", after}};
        return {
            {"id", attackId},
            {"card_attacks", JsonArray{CardAttack(1, 10), CardAttack(3, 30), CardAttack(4, 41)}},
            {"varoth_attack", JsonArray{unison}},
            {"enemies", after},
            {"members", JsonArray{Member(1), Member(3), Member(4)}},
            {"wave", Wave()},
            {"is_finish_wave", false}};
    }

    // googletest leaves TestBody pure virtual, so the class could not be instantiated without
    // this; the work is in Begin and Round.
    void TestBody() override {}

    int attackId = 0;
};

const int registered = RegisterStretch<BusyCampaign>("campaign", 3);

} // namespace
} // namespace SingleCampaign
