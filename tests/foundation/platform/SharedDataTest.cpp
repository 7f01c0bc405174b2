/*
 * Checks how long shared data lives: past a scene change, until the end of a frame, or for as long
 * as someone holds it. The fixture's scene change loads an empty scene and steps once, and the
 * tests then look up what was stored before it. Singletons, page parameters, named data and typed
 * models are covered in turn.
 */
#include "engine/scene/Scenes.h"
#include "foundation/platform/DataStore.h"
#include "foundation/platform/PersistentDataManager.h"
#include "foundation/platform/ReceivedParameter.h"
#include "foundation/platform/SceneSingletonComponent.h"
#include "support/WorldTest.h"

namespace Lumbra {
namespace {

struct Counter : Orvell::Common::SingletonComponent<Counter> {
    int value = 0;
};

struct Referee : SceneSingletonComponent<Referee> {};

class SharedDataTest : public WorldTest {
protected:
    void ChangeScene()
    {
        // Every call ends with a step, so the frame number gives the next call a new scene name.
        const std::string name = "Scene" + std::to_string(Time::Frame());
        Scenes::Register(name, [](Object&) {});
        Scenes::Load(name);
        Step();
    }
};

TEST_F(SharedDataTest, ASingletonOutlivesScenesAndIsRemadeOnceItIsGone)
{
    Counter::Instance().value = 1;
    ChangeScene();
    EXPECT_EQ(Counter::Instance().value, 1);
    EXPECT_EQ(&Counter::Instance().GetObject(), &PersistentDataManager::Instance().GetObject());

    // A Counter placed by hand takes over as the instance but goes with its scene, so the next
    // lookup makes a new one at 0 instead of returning to 1.
    Instantiate("Placed").Add<Counter>().value = 2;
    EXPECT_EQ(Counter::Instance().value, 2);

    ChangeScene();
    EXPECT_EQ(Counter::Instance().value, 0);
}

TEST_F(SharedDataTest, ASceneSingletonIsFoundAndNeverMade)
{
    EXPECT_FALSE(Referee::Instance());
    EXPECT_TRUE(TakeError("Referee is nothing"));

    const Ref first = Instantiate("First").Add<Referee>();
    const Ref second = Instantiate("Second").Add<Referee>();
    EXPECT_EQ(Referee::Instance(), first);
    // The duplicate is already gone without a step, and the first one keeps its place.
    EXPECT_FALSE(second);
}

TEST_F(SharedDataTest, ParametersReachTheNextSceneAndGoWithTheFrameThatTookThem)
{
    EXPECT_FALSE(ReceivedParameter::Find());
    EXPECT_FALSE(Find("SceneSharedData"));

    ReceivedParameter::Store({{"old", "1"}});
    // A second Store replaces the whole set instead of merging, which is why "old" is missing
    // later.
    ReceivedParameter::Store({{"id", "12"}, {"name", "x"}});
    ChangeScene();

    const auto taken = ReceivedParameter::Take();
    EXPECT_EQ(taken.GetInt("id"), 12);
    // "x" is not a number, so the given default comes back.
    EXPECT_EQ(taken.GetInt("name", -1), -1);
    EXPECT_FALSE(taken.Has("old"));
    // Taking does not remove the parameters at once; the following step does.
    EXPECT_TRUE(ReceivedParameter::Find());
    Step();
    EXPECT_FALSE(ReceivedParameter::Find());
}

TEST_F(SharedDataTest, ParametersKeepThePagesOrderAndARepeatedNameItsFirstPlace)
{
    // The repeated "quest" keeps its first position but takes the later value 4, and the empty
    // "boss" is kept as a pair.
    ReceivedParameter::Store({{"quest", "3"}, {"area", "1"}, {"quest", "4"}, {"boss", ""}});
    EXPECT_EQ(ReceivedParameter::Find().Pairs(),
              (TextPairs{{"quest", "4"}, {"area", "1"}, {"boss", ""}}));
    EXPECT_EQ(ReceivedParameter::Withdraw("area", ""), "1");
    EXPECT_EQ(ReceivedParameter::Find().Pairs(), (TextPairs{{"quest", "4"}, {"boss", ""}}));
}

TEST_F(SharedDataTest, DataStoredAfterADestroyInTheSameFrameIsKept)
{
    PersistentDataManager& data = PersistentDataManager::Instance();
    data.CreateData("score", 1);
    // The destroy must not reach the value created after it under the same name when the frame is
    // stepped.
    data.Destroy("score");
    data.CreateData("score", 2);
    Step();
    EXPECT_EQ(data.FindData<int>("score"), 2);
}

TEST_F(SharedDataTest, ModelsAreKeptByTypeAndOutliveAClearInTheirUsersHands)
{
    DataStore::SetModel(std::make_shared<int>(3));
    DataStore::SetModel("other", std::make_shared<int>(4));
    EXPECT_EQ(DataStore::GetModel<float>(), nullptr);
    EXPECT_EQ(*DataStore::GetModel<int>("other"), 4);

    // This shared pointer keeps the model alive once the store has dropped its own.
    const std::shared_ptr<int> model = DataStore::GetModel<int>();
    DataStore::Clear();
    EXPECT_EQ(*model, 3);
    EXPECT_EQ(DataStore::GetModel<int>(), nullptr);
}

} // namespace
} // namespace Lumbra
