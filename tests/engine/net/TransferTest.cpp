/*
 * Follows a Transfer from its creation, when it is not yet done, through the frame that brings its
 * answer or error, to its cancelling once nothing holds it. Pages come from the fixture's http,
 * where On sets an answer, Hold keeps it back and Release lets it go. Time moves only with Step,
 * so a test decides in which frame something arrives.
 */
#include "engine/net/Transfer.h"

#include "engine/data/Files.h"
#include "engine/scene/Scenes.h"
#include "support/SceneTest.h"

namespace {

using TransferTest = SceneTest;

TEST_F(TransferTest, ReadsFilesAndNeverFinishesInItsFirstFrame)
{
    ASSERT_TRUE(Files::Write(dataFolder.Path() + "/a b.txt", "text"));
    http.On("page").Reply("page");
    const Transfer file({"file://" + dataFolder.Path() + "/a b.txt"});
    const Transfer folder({"file://" + dataFolder.Path()});
    const Transfer page({"http://game.test/page"});
    EXPECT_FALSE(file.IsDone() || folder.IsDone() || page.IsDone());

    Step();
    EXPECT_EQ(file.Text(), "text");
    EXPECT_NE(folder.Error(), "");
    EXPECT_EQ(page.Text(), "page");
}

class Reader : public Component {
public:
    std::string* read = nullptr;

private:
    void OnStart() override { Start(Read()); }

    Routine Read()
    {
        const Transfer page = co_await Fetch({"http://game.test/page"});
        *read += page.Text();
    }
};

TEST_F(TransferTest, AnAnswerForASceneThatHasEndedReachesNobody)
{
    std::string read;
    http.On("page").Reply("page");
    http.Hold("page");
    Scenes::Register("Reading", [&](Object& root) { root.Add<Reader>().read = &read; });
    // The second visit ends the first scene while its Reader still waits, so two requests are
    // counted and one is cancelled.
    for (int visit = 0; visit < 2; ++visit) {
        Scenes::Load("Reading");
        Step(2);
    }
    ASSERT_EQ(http.Count("page"), 2);
    EXPECT_EQ(http.Cancelled("page"), 1) << "the ended scene's request keeps its connection";

    http.Release("page");
    Step(2);
    // One "page", not two: the first Reader's routine ended with its scene.
    EXPECT_EQ(read, "page");
}

TEST_F(TransferTest, TheLastCopyToGoCancelsATransferThatIsNotDone)
{
    http.On("page").Reply("page");
    http.Hold("slow");
    std::optional<Transfer> kept;
    {
        const Transfer slow({"http://game.test/slow"});
        const Transfer page({"http://game.test/page"});
        // The copy shares the transfer, so the end of the block does not cancel it.
        kept = slow;
        Step();
        ASSERT_TRUE(page.IsDone());
    }
    EXPECT_EQ(http.Cancelled(), 0) << "a copy still holds the one, and the other has finished";
    kept.reset();
    EXPECT_EQ(http.Cancelled("slow"), 1);
}

} // namespace
