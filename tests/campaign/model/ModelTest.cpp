/*
 * Checks how the campaign's records take values from JSON, how later JSON merges into what they
 * hold, and how a running battle's money and targets are counted. The tests feed short literals
 * through `Parsed`, some add a further `Update` or `Merge`, and the resulting fields are compared.
 * Each test builds its own records, so the order of the tests does not matter.
 */
#include "campaign/model/UsoloDataStore.h"
#include "support/WorldTest.h"

namespace SingleCampaign::Structure {
namespace {

template <class Model>
Model Parsed(std::string_view json)
{
    return Read<Model>(JsonObject::Parse(json));
}

using ModelTest = WorldTest;

TEST_F(ModelTest, EachKindOfFieldTakesWhatFitsIt)
{
    // 2.5 gives 2 and 3.5 gives 4, so halves go to the even number. The text "7" leaves the number
    // 0 yet counts as received, 86400.9 s keeps its whole seconds, and "Level" is not "level".
    auto status = Parsed<StatusInfo>(
        R"({"level":2.5,"status_effect":3.5,"valid":2,"value":"7","start_date":86400.9,"Level":9})");
    EXPECT_EQ(status.level, 2);
    EXPECT_EQ(status.status_effect, 4);
    EXPECT_TRUE(status.valid);
    EXPECT_EQ(status.value, 0);
    EXPECT_TRUE(status.HasField("value"));
    EXPECT_EQ(status.start_date.UnixMilliseconds(), 86'400'000);

    status.Update(JsonObject::Parse(R"({"level":null})"));
    EXPECT_EQ(status.level, 0);
    EXPECT_EQ(status.status_effect, 4);
}

TEST_F(ModelTest, RefusesValuesThatCannotBeMeant)
{
    // 3e9 is a number but lies above 2147483647, the most that a 32-bit int holds.
    for (const char* json :
         {R"({"hp":true})", R"({"hp":3e9})", R"({"statuses":"none"})", R"({"statuses":["x"]})",
          R"({"name":{}})", R"({"statuses":[{"start_date":"today"}]})"}) {
        EXPECT_THROW(Parsed<MemberInfo>(json), ModelError) << json;
    }
}

TEST_F(ModelTest, ArraysMergeByIdentityAndOtherwiseGrow)
{
    auto enemy = Parsed<EnemyInfo>(R"({"drop_items":[{"id":"a"}],
        "statuses":[{"status_effect":1},{"status_effect":2,"level":5}]})");
    // Received elements come first and the untouched old ones after them: 1, 2 updated with 2, 3
    // gives 2, 3, 1. Element 2 keeps its level 5 and gains the value 1, while "x" takes no place.
    enemy.Update(JsonObject::Parse(R"({"drop_items":[{"id":"b"}],
        "statuses":[{"status_effect":2,"value":1},"x",{"status_effect":3}]})"));
    // An empty list removes nothing.
    enemy.Update(JsonObject::Parse(R"({"statuses":[]})"));

    ASSERT_EQ(enemy.statuses.size(), 3U);
    EXPECT_EQ(enemy.statuses[0].level, 5);
    EXPECT_EQ(enemy.statuses[0].value, 1);
    EXPECT_EQ(enemy.statuses[1].status_effect, 3);
    EXPECT_EQ(enemy.statuses[2].status_effect, 1);
    ASSERT_EQ(enemy.drop_items.size(), 2U);
    EXPECT_EQ(enemy.drop_items[0].id, "b");
}

TEST_F(ModelTest, NullGivesTheZeroDateAndKeepsAnElementsPlace)
{
    const DateTime::Fields zero =
        Parsed<StatusInfo>(R"({"start_date":null})").start_date.Calendar();
    EXPECT_EQ(std::tie(zero.year, zero.month, zero.day, zero.hour, zero.minute, zero.second),
              std::tuple(1, 1, 1, 0, 0, 0));

    // Both null and 7 become elements without received fields, so the element between them stays
    // at index 1.
    const auto enemy = Parsed<EnemyInfo>(R"({"statuses":[null,{"status_effect":3},7]})");
    ASSERT_EQ(enemy.statuses.size(), 3U);
    EXPECT_FALSE(enemy.statuses[0].HasField("status_effect"));
    EXPECT_EQ(enemy.statuses[1].status_effect, 3);
    const auto join = Parsed<RoomJoinInfo>(R"({"active_member_uuids":["a",null,"b"]})");
    EXPECT_EQ(join.active_member_uuids, (std::vector<std::string>{"a", "", "b"}));
}

TEST_F(ModelTest, MergeCopiesOnlyWhatWasReceived)
{
    CurrentBattleInfo battle(Parsed<BattleInfo>(R"({"exp":5,"virtual_money":7,"bgm":"64"})"), {});
    // The received 0 replaces 5, the absent money stays 7, and the null leaves "64".
    battle.Merge(Parsed<BattleInfo>(R"({"exp":0,"bgm":null})"));
    EXPECT_EQ(battle.exp, 0);
    EXPECT_EQ(battle.virtual_money, 7);
    EXPECT_EQ(battle.bgm, "64");
}

TEST_F(ModelTest, GainsStopAtWhatTheWaveCanDropAndAtTheEnd)
{
    CurrentBattleInfo battle(Parsed<BattleInfo>(R"({"virtual_money":100})"), {});
    battle.UpdateAcquirableVirtualMoneyMax(60);
    battle.AddMoney(50);
    // 50 and 11 make 61, over the 60 allowed, so the 11 is dropped whole and not cut to 10.
    battle.AddMoney(11);
    battle.UpdateIsFinishStage(true);
    // The end cannot be taken back: the later 10 would just fit the 60, yet it adds nothing.
    battle.UpdateIsFinishStage(false);
    battle.AddMoney(10);
    EXPECT_EQ(battle.virtual_money, 150);
}

TEST_F(ModelTest, TargetsSkipWhatIsNoPairOfNumbers)
{
    TargetInfo targets;
    targets.Update(JsonObject::Parse(R"({"12":34,"x":1,"13":"34","15":34,"16":40})"));
    EXPECT_EQ(targets.GetCount(34), 2);
    // Both 12 and 15 point at 34, so one call removes two pairs.
    targets.RemoveByTargetId(34);
    EXPECT_EQ(targets.ToString(), R"({"16":40})");
}

} // namespace
} // namespace SingleCampaign::Structure
