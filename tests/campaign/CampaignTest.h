#pragma once

#include "campaign/model/UsoloDataStore.h"
#include "support/SceneTest.h"

inline namespace Engine {
class Drawable;
struct DrawItem;
} // namespace Engine

namespace SingleCampaign {

/// What a picture really draws in world space: the smallest rectangle around its pixels that are
/// more opaque than not, which leaves out the air around a monster and the shadow at its feet.
Rect DrawnRectOf(const Drawable& picture);
/// Where the first of what the object draws, itself or below it, lies from the back.
std::ptrdiff_t DrawnPlaceOf(const std::vector<DrawItem>& drawn, const Object& object);

/// A wave of so many ordinary enemies, behind so many bosses.
struct Formation {
    int ordinary;
    int bosses;
};

/// Every make-up of a wave that has a formation.
std::vector<Formation> Formations();
/// A test's name for a formation's row.
std::string FormationName(const testing::TestParamInfo<Formation>& row);

/// The real campaign scene in a scripted room. The player, "member1", is its master; "member2" is
/// another user, and members 3 to 5 are CPU allies. Two enemies stand in the first of three waves.
/// Change the fields before Enter for another battle.
class CampaignTest : public SceneTest {
protected:
    static constexpr int kBattleId = 7;
    static constexpr int kWaveId = 70;
    static constexpr int kFullHp = 1000;

    CampaignTest();

    /// Opens the scene, joins the room and runs until the skills can be used.
    void Enter();
    /// Opens the scene and joins the room, and stops once the field is shown.
    void Arrive();
    /// The second half of `Arrive`, once the scene has asked to join the room.
    void TakeTheSeat();
    /// Enters a battle whose first wave is of that make-up, once all its enemies stand; its bosses
    /// bear a long name.
    void EnterFormation(Formation formation);

    static std::string Uuid(int memberId);
    /// The soldier's head, from his chin to the top of his helmet.
    static Rect HeadOf(int memberId);
    static Rect WorldRectOf(const Object& object);
    /// Holds the cards `id * 10` (fire) and `id * 10 + 1` (water), as data ids and master ids.
    static JsonObject Member(int id, int gauge = 0, int hp = kFullHp);
    static JsonObject Enemy(int id, int hp = kFullHp, int damage = 0);
    static JsonObject Wave(int id = kWaveId);
    /// A skill of the member `allyId`, the fact `id` of the current wave, that leaves `enemies` as
    /// they are given.
    static JsonObject AllyStrike(int id, int allyId, const JsonArray& enemies);
    /// The card `cardId` of the member `memberId` in a unison attack, leaving `enemies` as given.
    static JsonObject CardStrike(int memberId, int cardId, const JsonArray& enemies);
    static std::int64_t ServerSeconds();

    /// Pushes "response:" + name from the player, and runs the frame that takes it.
    void Broadcast(std::string_view name, const JsonValue& payload);
    /// The relay requests whose address holds `part`.
    std::vector<FakeRelay::Emit> Sent(std::string_view part) const;

    JsonObject user;
    JsonObject battle;
    JsonArray members;
    JsonArray enemies;
    std::string master = Uuid(1);
};

} // namespace SingleCampaign
