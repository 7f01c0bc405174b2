/*
 * Checks small helpers for scene code: lookups that tolerate null, delayed calls, objects that end
 * with their animation, weighted and bounded random numbers, and folder copies. Each test builds
 * its own objects or files, and the timed ones step frames before looking at the outcome.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/data/Files.h"
#include "engine/host/Folders.h"
#include "foundation/util/DelayUtil.h"
#include "foundation/util/EditDirectory.h"
#include "foundation/util/NullSafeUtil.h"
#include "foundation/util/SequenceObjectControlUtil.h"
#include "foundation/util/UtilRand.h"
#include "support/SceneTest.h"

#include <filesystem>
#include <set>

namespace {

using SceneHelpersTest = SceneTest;

TEST_F(SceneHelpersTest, LookupsEndAtTheFirstMissingStep)
{
    Object& root = Instantiate("Root");
    Object& arm = root.AddChild("Arm");
    const Ref<Object> hand = arm.AddChild("Hand");
    // The result tells whether anything changed, so hiding an already hidden object gives false,
    // as does a null one.
    EXPECT_TRUE(NullSafeUtil::SetActive(hand, false));
    EXPECT_FALSE(NullSafeUtil::SetActive(hand, false));
    EXPECT_FALSE(NullSafeUtil::SetActive(nullptr, true));

    EXPECT_EQ(NullSafeUtil::FindByPath("Root", {"Arm", "Hand"}), hand);
    EXPECT_FALSE(NullSafeUtil::FindByPath("Root", {"Leg", "Hand"}));
    EXPECT_FALSE(NullSafeUtil::Find("Hand"));
    EXPECT_EQ(NullSafeUtil::GetIndexPointedObject(root, {0, 0}), hand);
    // An empty path, an index past the arm's only child and a negative index all give null instead
    // of reading out of range.
    for (const auto& indexes : std::vector<std::vector<int>>{{}, {0, 1}, {-1, 0}}) {
        EXPECT_FALSE(NullSafeUtil::GetIndexPointedObject(root, indexes));
    }
    EXPECT_FALSE(NullSafeUtil::GetComponent<Animator>(nullptr, true));
    EXPECT_FALSE(NullSafeUtil::GetComponent<Animator>(root));
    // The flag adds the component when it is missing; with a null object, as above, there is
    // nothing to add it to.
    EXPECT_TRUE(NullSafeUtil::GetComponent<Animator>(root, true));
}

TEST_F(SceneHelpersTest, ADelayedCallComesLaterUnlessItsObjectIsHidden)
{
    auto& host = Instantiate("Host").Add<Component>();
    int calls = 0;
    // Even a wait of zero does not call at once: the count stays 0 until a frame has passed.
    Lumbra::DelayUtil::InvokeWaitDelay(host, 0s, [&] { ++calls; });
    Lumbra::DelayUtil::InvokeWaitDelay(host, 1s, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Step();
    host.SetActive(false);
    RunFor(2s);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneHelpersTest, AnObjectEndsAfterTheStateThatWasPlayedInTheSameFrame)
{
    const Ref<Object> effect = Instantiate("Effect");
    auto& animator = effect->Add<Animator>();
    animator.SetClips(*ClipSet::Parse(
        R"({"states": {"short": {"length": 0.1}, "long": {"events": [[1, "Hit"]]}}})"));
    int hits = 0;
    animator.On("Hit", effect, [&](const JsonValue&) { ++hits; });
    // Requested before long is played, yet it must follow long: tied to short, the effect would be
    // gone after 0.1 s. It has to last past 0.9 s and still deliver the event at 1 s before it
    // ends.
    effect->Add<Lumbra::SequenceObjectControlUtil>().DestoryWhenAnimationEnd();
    animator.Play("long");
    RunFor(0.9s);
    EXPECT_TRUE(effect);
    RunFor(0.2s);
    EXPECT_FALSE(effect);
    EXPECT_EQ(hits, 1);
}

TEST_F(SceneHelpersTest, RandomNumbersKeepToTheirWeightsAndBounds)
{
    Random::Seed(1);
    int firsts = 0;
    std::set<float> values;
    for (int draw = 0; draw < 2000; ++draw) {
        ASSERT_EQ(UtilRand::GetIndex({0, 5, 0}), 1);
        firsts += UtilRand::GetIndex({1, 3}) == 0 ? 1 : 0;
        values.insert(UtilRand::GetRange(0.5035F, 0.5F));
    }
    // Weight 1 out of 4 gives 2000 / 4 = 500 expected draws; 80 is about four standard deviations.
    EXPECT_NEAR(firsts, 500, 80);
    // The upper bound is passed first. Values fall on steps of 0.001, and 0.503 is not among them.
    EXPECT_EQ(values, (std::set{0.5F, 0.501F, 0.502F}));
    // With no weight to draw from, the index equals the count, so a caller must check it before
    // indexing.
    EXPECT_EQ(UtilRand::GetIndex({0, 0}), 2);
    EXPECT_EQ(UtilRand::GetRand(3, 7), 0);
    EXPECT_EQ(UtilRand::GetRand(7, 7), 7);
}

TEST_F(SceneHelpersTest, FoldersAreMadeCopiedAndReplaced)
{
    const std::string root = Service<Folders>().files;
    // The last part counts as a file name, so only a/b is made. A path that climbs out of the
    // files folder is refused.
    ASSERT_TRUE(EditDirectory::MakeDirectory("a/b/c.png"));
    EXPECT_TRUE(std::filesystem::is_empty(root + "/a/b"));
    EXPECT_FALSE(EditDirectory::MakeDirectory("../outside/c.png"));

    ASSERT_TRUE(Files::Write(root + "/a/b/new", "1"));
    ASSERT_TRUE(Files::Write(root + "/copy/old", "2"));
    // A missing source must fail without touching the target; the old file is still there below.
    EXPECT_FALSE(EditDirectory::CopyAndReplace(root + "/missing", root + "/copy"));
    // Adding merges into the target and appends the suffix to copied names, while replacing first
    // clears what was there.
    EXPECT_TRUE(EditDirectory::AddCopy(root + "/a", root + "/copy", ".bytes"));
    EXPECT_TRUE(Files::Exists(root + "/copy/b/new.bytes"));
    EXPECT_TRUE(Files::Exists(root + "/copy/old"));
    EXPECT_TRUE(EditDirectory::CopyAndReplace(root + "/a", root + "/copy"));
    EXPECT_TRUE(Files::Exists(root + "/copy/b/new"));
    EXPECT_FALSE(Files::Exists(root + "/copy/old"));
}

} // namespace
