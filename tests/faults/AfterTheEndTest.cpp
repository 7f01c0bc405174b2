#include "battle/guild/link/JsonHolder.h"
#include "battle/pvp/link/PVJsonHolder.h"
#include "battle/raid/link/GvcJsonHolder.h"
#include "battle/solo/link/SoloJsonHolder.h"
#include "campaign/model/UsoloDataStore.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widget.h"
#include "faults/RecordedPlay.h"
#include "fortune/run/OmikujiCollect.h"
#include "foundation/defines/GlobalDefine.h"
#include "tutorial/talk/NewDirivuvTutorialTalkCtr.h"
#include "tutorial/talk/NewDirivuvTutorialTalkData.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>

// Each mode is played from its recorded answers until the server says that its battle is over. In
// the frame in which the end is first seen, every control that takes a tap is tapped, and those
// that the taps bring up after them: nothing may go out but what the mode's end sends itself.

namespace {

using namespace std::chrono_literals;

/// One mode, how its battle is brought to an end, and what it may still send then.
struct EndRow {
    const char* label;
    const char* recording;
    /// The page's scene, when it is not the recording's own.
    const char* scene;
    /// Played before the end is brought on.
    Seconds before;
    /// The changes to the recorded answers that bring the end.
    std::vector<AnswerChange> endings;
    /// Whether the battle has ended, as the mode itself knows it.
    bool (*isOver)();
    /// Requests that the end flow itself sends, or that the mode's end leaves live on purpose.
    std::vector<std::string> allowed;
    /// Controls not tapped: the ways to the result or home, which end the scene.
    std::vector<std::string> waysOut;
    /// What the player does to bring the end, where it is not the mode's own moves.
    std::vector<Move> leave{};
};

bool GuildIsOver()
{
    const Ref<JsonHolder> link = FindOfType<JsonHolder>();
    return link && link->battle_finished();
}

bool RaidIsOver()
{
    const Ref<GvcJsonHolder> link = FindOfType<GvcJsonHolder>();
    return link && link->context.GetBoolean("is_battle_finished");
}

bool DuelIsOver()
{
    const Ref<PVJsonHolder> link = FindOfType<PVJsonHolder>();
    return link && link->IsBattleOver();
}

bool SoloIsOver()
{
    const Ref<SoloJsonHolder> link = FindOfType<SoloJsonHolder>();
    return link && link->IsOver();
}

bool CampaignIsOver()
{
    return SingleCampaign::UsoloDataStore::IsStageFinished();
}

/// The slot has no battle to end: its end is the confirmed exit, which leaves the scene.
bool SlotIsOver()
{
    return false;
}

/// The row's answers make the first chest reached the last fortune the run can hold.
bool FortuneRunIsOver()
{
    const Ref<OmikujiCollect> run = FindOfType<OmikujiCollect>();
    return run && run->ResNowCurPosition() >= 1;
}

bool TutorialIsOver()
{
    const Ref<NewDirivuvTutorialTalkCtr> talk = FindOfType<NewDirivuvTutorialTalkCtr>();
    return talk && talk->nowTutorialCnt + 1 >= NewDirivuvTutorialTalkData::Script().size();
}

const std::vector<AnswerChange> kGuildEnd{
    {"/gvg/refresh_fact_v2", "/afterContext/is_battle_finished", "true"},
    {"/gvg/refresh_fact_v2", "/afterContext/battle_result", "true"}};

const EndRow kRows[] = {
    {"guild", "guild", nullptr, 6s, kGuildEnd, GuildIsOver, {}, {"HomeButton"}},
    // Auto-play draws fortunes and uses cards by itself, which the end must stop too.
    {"guild on auto-play",
     "guild",
     nullptr,
     6s,
     kGuildEnd,
     GuildIsOver,
     {},
     {"HomeButton"},
     {{"AutoPlayBtn", 8s}}},
    {"rule", "guild", "pvn", 6s, kGuildEnd, GuildIsOver, {}, {"HomeButton"}},
    {"realtime", "realtime", nullptr, 6s, kGuildEnd, GuildIsOver, {}, {"HomeButton"}},
    {"raid",
     "raid",
     nullptr,
     6s,
     // A won raid stays for the boss's fall before it leaves.
     {{"/gvc/refresh_fact", "/afterContext/is_battle_finished", "true"},
      {"/gvc/refresh_fact", "/afterContext/battle_result", "2"}},
     RaidIsOver,
     {},
     {"HomeButton"}},
    {"duel",
     "duel",
     nullptr,
     6s,
     {{"/pvp/refresh_fact", "/afterContext/is_battle_finished", "true"}},
     DuelIsOver,
     {},
     {"HomeButton"}},
    {"solo",
     "solo",
     nullptr,
     6s,
     {{"/solo/refresh_fact", "/afterContext/is_win", "true"}},
     SoloIsOver,
     // The solo battle polls on until it leaves, and its reload stays.
     {"/solo/refresh_fact"},
     {"HomeButton", "SkipBtn"}},
    {"campaign",
     "campaign",
     nullptr,
     0s,
     {{"usolo_api/skill_attack_fact", "/message/payload/attack/0/is_finish_stage", "true"}},
     CampaignIsOver,
     // The master shares what the last blow's fallen dropped; the members panel only shows who
     // fought.
     {"usolo_api/finalize_wave", "obtained_items", "usolo_api/member_info"},
     {}},
    {"tutorial", "tutorial", nullptr, 0s, {}, TutorialIsOver, {}, {}},
    // The run ends when the player holds a fortune for every chest, and goes back to the battle.
    {"fortune run",
     "fortune",
     nullptr,
     0s,
     {{"/gvg/collect_gvg_fortune_info", "/gvg_fortune_num", "5"},
      {"/gvg/collect_gvg_fortune_info", "/distance", "[20, 20, 20, 20, 20, 20]"}},
     FortuneRunIsOver,
     {},
     {}},
    {"slot",
     "slot",
     nullptr,
     4s,
     {},
     SlotIsOver,
     {},
     {},
     {{"PlayButton", 1s},
      {"StopLeft", 0.3s},
      {"StopCenter", 0.3s},
      {"StopRight", 4s},
      {"ExitButton", 1s},
      {"CheckYes", 1s}}},
};

class AfterTheEnd : public RecordedPlay, public testing::WithParamInterface<EndRow> {
protected:
    AfterTheEnd()
        : RecordedPlay(ModeAs(GetParam().recording, GetParam().scene), Hostility(1, 0), false)
    {
    }

    /// How much had gone out at some moment.
    struct Mark {
        std::size_t requests;
        std::size_t emits;
    };
    Mark Now() const { return {http.Requests().size(), relay.Emits().size()}; }

    /// What went out from the mark until the mode's scene was left: its requests, and what the
    /// relay was asked.
    std::vector<std::string> SentSince(Mark mark) const
    {
        std::vector<std::string> sent;
        const std::vector<FakeHttp::Request> requests = http.Requests();
        const Mark until = left.value_or(Now());
        for (std::size_t index = mark.requests; index < until.requests; ++index) {
            // Pictures and tables are not the battle's.
            const std::string path = requests[index].Path();
            if (!path.starts_with("/img/") && !path.starts_with("/js/")) {
                sent.push_back(path);
            }
        }
        const std::vector<FakeRelay::Emit> emits = relay.Emits();
        for (std::size_t index = mark.emits; index < until.emits; ++index) {
            // A request names its address; a write of the room's storage, its key.
            const JsonObject envelope = emits[index].Envelope();
            sent.push_back("relay " + emits[index].event + " " +
                           envelope.GetString("redirect_url") + envelope.GetString("key"));
        }
        return sent;
    }

    /// Runs a frame, and marks what had gone out when the mode's scene is left: what goes out
    /// after that is the next scene's.
    void Frame() override
    {
        RecordedPlay::Frame();
        const std::string page = Lumbra::GlobalDefine::NameOf(Lumbra::ESceneNames::Webview);
        if (scene.empty() && Scenes::Current() != page) {
            scene = Scenes::Current();
        }
        if (!scene.empty() && !left && Scenes::Current() != scene) {
            left = Now();
        }
    }

    /// Makes the mode's moves over and over until the end is seen, and marks what had gone out by
    /// the frame that showed it: none if it never came. Leaving the scene at once is an end too.
    std::optional<Mark> PlayUntilTheEnd()
    {
        std::optional<Mark> end;
        const auto frame = [&] {
            Frame();
            if (!end && (GetParam().isOver() || left)) {
                end = Now();
            }
        };
        for (const Seconds limit = Time::RealNow() + 150s; !end && Time::RealNow() < limit;) {
            for (const Move& move : GetParam().leave.empty() ? mode.moves : GetParam().leave) {
                AnswerAlerts();
                if (move.tap) {
                    std::ignore = Ui::Tap(move.tap, frame);
                }
                for (const Seconds until = Time::RealNow() + move.wait;
                     !end && Time::RealNow() < until;) {
                    frame();
                }
                if (end) {
                    break;
                }
            }
        }
        return end;
    }

    /// Taps every control that takes a tap, and then those that came up, but the ways out.
    std::vector<std::string> TapEverything()
    {
        std::vector<std::string> tapped;
        std::set<std::string> seen;
        for (int round = 0; round < 3; ++round) {
            std::vector<std::string> controls;
            for (const Ref<Object>& object : ShownObjects()) {
                const bool isWayOut = std::ranges::any_of(
                    GetParam().waysOut, [&](const auto& name) { return object->Name() == name; });
                if (!isWayOut && Ui::IsTappable(*object) && seen.insert(object->Path()).second) {
                    controls.push_back(object->Path());
                }
            }
            for (const std::string& control : controls) {
                if (Ui::Tap(control, [this] { Frame(); })) {
                    tapped.push_back(control);
                }
            }
        }
        return tapped;
    }

    /// The mode's own scene, once it has opened.
    std::string scene;
    std::optional<Mark> left;
};

TEST_P(AfterTheEnd, SendsNothingButTheWayOut)
{
    const EndRow& row = GetParam();
    Time::SetTargetFrameRate(20);
    Enter();
    Run(row.before);
    for (const AnswerChange& ending : row.endings) {
        Amend(ending);
    }
    const std::optional<Mark> end = PlayUntilTheEnd();
    ASSERT_TRUE(end) << row.label << " did not end, showing\n" << Screen();

    const std::vector<std::string> tapped = TapEverything();
    Run(3s);
    std::vector<std::string> after = SentSince(*end);
    std::erase_if(after, [&](const std::string& sent) {
        return std::ranges::any_of(row.allowed, [&](const std::string& allowed) {
            return sent.find(allowed) != std::string::npos;
        });
    });
    EXPECT_TRUE(after.empty()) << "after the end of the " << row.label << ", having tapped\n  "
                               << fmt::format("{}", fmt::join(tapped, "\n  ")) << "\nit sent\n  "
                               << fmt::format("{}", fmt::join(after, "\n  "));
}

void PrintTo(const EndRow& row, std::ostream* out)
{
    *out << row.label;
}

INSTANTIATE_TEST_SUITE_P(EachMode, AfterTheEnd, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<EndRow>& info) {
                             std::string name = info.param.label;
                             std::ranges::replace(name, ' ', '_');
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
