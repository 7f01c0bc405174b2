/*
 * Checks how clip sets are loaded from files, with includes and sharing, and how faults in them
 * are worded. Install fills a temporary folder with clip files and makes it the built-in folder,
 * so loading by path goes through the manifest written there. The faults are tested on parsed text
 * alone.
 */
#include "engine/animation/ClipSet.h"

#include "engine/animation/Animator.h"
#include "engine/data/Files.h"
#include "engine/host/Folders.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

namespace {

class ClipSetTest : public WorldTest {
protected:
    // Takes file texts by their path. The manifest lists just these paths, and the folder is put
    // to use only once everything is written.
    void Install(const JsonObject& textByPath)
    {
        JsonArray files;
        for (const auto& [path, text] : textByPath) {
            files.Add(JsonObject{{"path", path}});
            ASSERT_TRUE(Files::Write(builtin.Path() + "/" + path, text.AsString()));
        }
        ASSERT_TRUE(Files::Write(builtin.Path() + "/manifest.json",
                                 JsonObject{{"files", files}}.ToString()));
        Service<Folders>().builtin = builtin.Path();
    }

    TemporaryFolder builtin;
};

TEST_F(ClipSetTest, FilesAreReadOnceAndMayIncludeOthers)
{
    Install({{"Clips/Base.json", R"({"states": {"idle": {}, "hit": {"length": 1, "loop": true}}})"},
             {"Clips/Boss.json", R"({"include": "Clips/Base", "states": {"hit": {"length": 2}}})"},
             {"Clips/Round.json", R"({"include": ["Clips/Round"]})"}});
    const auto& animator = Instantiate("Boss").Add<Animator>("Clips/Boss", "hit");
    // The including file's "hit" wins over the included length of 1, while "idle" still comes from
    // the base.
    EXPECT_EQ(animator.StateLength(), 2s);
    EXPECT_TRUE(animator.HasState("idle"));
    // Comparing the sets themselves shows that a second load, even in other letter case, gives the
    // one already read.
    EXPECT_EQ(animator.Clips(), ClipSet::Load("clips/boss"));

    EXPECT_FALSE(ClipSet::Load("Clips/Round"));
    EXPECT_TRUE(TakeError("circular"));
    // A missing file leaves an animator that can still be told to play and be stepped.
    Instantiate("Lost").Add<Animator>("Clips/Lost").Play("idle");
    Step();
    EXPECT_TRUE(TakeError("Clips/Lost: no such clip file"));
}

TEST_F(ClipSetTest, AFaultyClipFileSaysWhatAndWhere)
{
    // Each pair is the body of a state "a" with a single mistake, and the exact message expected
    // for it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"lenght": 1})", R"(a: unknown member "lenght")"},
        {R"({"next": "b"})", R"(a: no state "b")"},
        {R"({"like": "a"})", R"(a: "like" is circular)"},
        {R"({"length": 1, "events": [[2, "Hit"]]})", "a: Hit lies after the end"},
        {R"({"when": {"n == x": "a"}})", R"(a: expected a number in "n == x")"},
        {R"({"tracks": {"B": {"x": [[1, 0], [0, 1]]}}})", "a: B x: the keys are out of order"},
        {R"({"tracks": {"B": {"x": [[0, 0, "fast"]]}}})", R"(a: B x: no ease "fast")"},
        {R"({"tracks": {"B": {"x": [1, 2]}}})", "a: B x: [1,2] is not a number"},
        {R"({"tracks": {"B": {"color": "red"}}})", R"(a: B color: expected "#rrggbb")"},
    };
    for (const auto& [state, fault] : cases) {
        EXPECT_EQ(ClipSet::Parse(std::string(R"({"states": {"a": )") + state + "}}").Error(),
                  fault);
    }
    // Broken JSON fails, and so does valid JSON that has no states.
    EXPECT_FALSE(ClipSet::Parse("{"));
    EXPECT_FALSE(ClipSet::Parse("{}"));
}

} // namespace
