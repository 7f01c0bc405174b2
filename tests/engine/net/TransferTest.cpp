#include "engine/net/Transfer.h"

#include "engine/data/Files.h"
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

} // namespace
