/*
 * Checks how a job's sprite sheet is named, loaded from the saved files and cut into frames by a
 * table, and how a frame is then shown by number. Sheets are written to disk first, since loading
 * reads only what is saved there. The display test needs no file and cuts a white texture instead.
 */
#include "foundation/presentation/SoldierSheet.h"

#include "engine/animation/Animator.h"
#include "engine/data/Files.h"
#include "engine/host/Folders.h"
#include "foundation/presentation/FrameOrder.h"
#include "support/SceneTest.h"

namespace {

using SoldierSheetTest = SceneTest;

TEST_F(SoldierSheetTest, IsFoundByItsJobAndCutByTheTable)
{
    // Short numbers are padded to three digits; longer ones stay as they are.
    EXPECT_EQ(SoldierSheet::NameOf("45"), "job045");
    EXPECT_EQ(SoldierSheet::NameOf("1000"), "job1000");
    // Rectangle values may be numbers or text and lose their fraction, so 10.7 becomes 10 and 64.9
    // becomes 64, while the pivot keeps its fraction.
    const auto table = SoldierRect::ReadTable(JsonArray::Parse(
        R"([{"rect": {"x": 10.7, "y": "3"}, "pivot": {"x": 0.5, "y": 0.1},
             "width": 64.9, "height": 80}])"));
    // Nothing is saved yet. The later load of the same name succeeds, so a miss must not be
    // remembered.
    EXPECT_FALSE(SoldierSheet::Load("job005", table).isFound);

    const auto picture =
        Files::Read(Service<Folders>().builtin + "/../served/client_files/job/job001.png");
    ASSERT_TRUE(Files::Write(Service<Folders>().files + "/client_files/job/job005.png", *picture));
    const auto frames = SoldierSheet::Load(SoldierSheet::NameOf("5"), table).frames;
    ASSERT_EQ(frames.size(), 1U);
    EXPECT_EQ(frames[0]->rect, Rect(10, 3, 64, 80));
    EXPECT_EQ(frames[0]->pivot, Vec2(0.5, 0.1));
    EXPECT_EQ(frames[0]->pixelsPerUnit, 280);

    // A real picture is put outside the job folder first, so the miss comes from the climbing name
    // and not from an absent file.
    ASSERT_TRUE(Files::Write(dataFolder.Path() + "/outside.png", *picture));
    EXPECT_FALSE(SoldierSheet::Load("../../../outside", table).isFound);
}

TEST_F(SoldierSheetTest, FightersOfOneJobShareTheSheetUntilItIsDownloadedAnew)
{
    const std::vector<SoldierRect> table(1);
    const std::string sheets = Service<Folders>().builtin + "/../served/client_files/job/";
    const std::string saved = Service<Folders>().files + "/client_files/job/job001.png";
    ASSERT_TRUE(Files::Write(saved, *Files::Read(sheets + "job001.png")));
    const auto first = SoldierSheet::Load("job001", table).frames;
    const auto second = SoldierSheet::Load("job001", table).frames;
    EXPECT_EQ(first[0]->texture, second[0]->texture);

    // Overwriting the saved file must end the sharing, or fighters would go on showing the old
    // sheet.
    ASSERT_TRUE(Files::Write(saved, *Files::Read(sheets + "job002.png")));
    const auto renewed = SoldierSheet::Load("job001", table).frames;
    EXPECT_NE(renewed[0]->texture, first[0]->texture);
}

TEST_F(SoldierSheetTest, TheDisplayShowsWholeFrameNumbersWithinTheSheet)
{
    Object& figure = Instantiate("Job");
    auto& display = figure.Add<FrameOrder>();
    display.SP_R = figure.Add<SpriteRenderer>();
    display.Sol = SoldierSheet::Cut(Texture::White(), std::vector<SoldierRect>(4));
    // The order matters, because a rejected number keeps the previous frame: 1.5 is not whole, and
    // 4 and -1 lie outside the four frames, so 3 stays. -0.5 shows frame 0.
    const std::pair<float, std::size_t> steps[] = {{3, 3}, {1.5, 3}, {4, 3}, {-1, 3}, {-0.5, 0}};
    for (const auto& [number, shown] : steps) {
        display.OrderNo = number;
        Step();
        EXPECT_EQ(display.SP_R->GetSprite(), display.Sol[shown]) << number;
    }

    // The animation writes its track value into OrderNo, and the display must pick it up within
    // the same step.
    figure.Add<Animator>()
        .BindStepped("frame", &FrameOrder::OrderNo)
        .SetClips(*ClipSet::Parse(R"({"states": {"a": {"tracks": {".": {"frame": 2}}}}})"));
    Step();
    EXPECT_EQ(display.SP_R->GetSprite(), display.Sol[2]);
}

} // namespace
