#include "engine/data/Text.h"
#include "engine/ui/Widget.h"
#include "faults/RecordedPlay.h"

#include <fmt/format.h>

// Each command of each mode is given twice while the server's answer to the first is held back:
// the second sends nothing, as the player has only one of each under way at a time. The tutorial
// asks no server, and the campaign's chat lets one member post twice in quick succession.

namespace {

using namespace std::chrono_literals;

/// One command of one mode: the taps that give it, and the request that it sends.
struct CommandRow {
    const char* label;
    const char* recording;
    /// The page's scene, when it is not the recording's own.
    const char* scene;
    std::vector<AnswerChange> changes;
    /// The last one gives the command; one that begins with "=" types its text instead.
    std::vector<const char*> taps;
    /// A path of the web server, or a request that goes through the relay.
    const char* request;
    bool isRelayed;
    /// Counts only the requests whose query has this.
    const char* query = "";
    /// Between the two: long enough, where it matters, for a poll to redraw the screen.
    Seconds between{};
    /// Where the command's button stays live while it waits, what shows the wait instead.
    const char* waitShownBy = nullptr;
};

/// The own member of the guild recordings falls, and is offered recovery.
const AnswerChange kGuildFall{"/gvg/refresh_fact_v2", "/afterContext/status/player/hp", "0"};
const AnswerChange kSoloFall{"/solo/refresh_fact", "/afterContext/status/player/hp", "0"};
const AnswerChange kRaidFall{"/gvc/refresh_fact", "/afterContext/status/player/hp", "0"};

/// Longer than any recorded battle waits between its polls.
constexpr Seconds kPollTime = 6s;

const std::vector<const char*> kSkill{"FrontSkillBtn", "Card1/CardListener", "SkillStart"};
const std::vector<const char*> kArt{"FrontArtBtn", "ArtBtn_0", "ArtStartBtn"};
const std::vector<const char*> kChat{"ChatInput", "=いざ", "ChatSendBtn"};

std::vector<const char*> Then(std::vector<const char*> first, const std::vector<const char*>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

/// The call to arms, which a poll may offer again while it is under way.
CommandRow Call(const char* label, const char* recording, std::vector<AnswerChange> changes = {})
{
    return {label,         recording,
            nullptr,       std::move(changes),
            {"NotifyBtn"}, "/notification/gvg_push_call/",
            false,         "",
            kPollTime};
}

const CommandRow kRows[] = {
    {"guild attack", "guild", nullptr, {}, {"FrontAttackBtn"}, "/gvg/attack_fact", false},
    {"guild skill", "guild", nullptr, {}, kSkill, "/gvg/skill_fact", false},
    {"guild art", "guild", nullptr, {}, kArt, "/gvg/art_fact", false},
    {"guild recovery",
     "guild",
     nullptr,
     {kGuildFall},
     {"HpRefillBtn"},
     "/gvg/recovery_fact",
     false},
    {"guild cannon",
     "guild",
     nullptr,
     {{"/gvg/refresh_fact_v2", "/afterContext/siege/siege_mode", "2"},
      {"/gvg/refresh_fact_v2", "/afterContext/siege/can_cannon", "true"}},
     {"CannonBtn"},
     "/gvg/cannon_fact",
     false},
    {"guild fortune",
     "guild",
     nullptr,
     {},
     {"OmikujiBtn", "UseOmikujiBtn"},
     "/gvg/gvg_fortune_fact",
     false},
    {"guild points by fortune",
     "guild",
     nullptr,
     {},
     {"SpCureBtn"},
     "/gvg/gvg_fortune_fact",
     false},
    {"guild refresh",
     "guild",
     nullptr,
     {},
     {"ReloadBtn"},
     "/gvg/refresh_fact_v2",
     false,
     "after_action"},
    {"guild chat",
     "guild",
     nullptr,
     {},
     Then({"LogAndChatBtn"}, kChat),
     "/gvg/chat_message_post",
     false},
    Call("guild call", "guild"),
    {"rule attack", "guild", "pvn", {}, {"FrontAttackBtn"}, "/pvn_api/attack_fact", false},
    {"rule skill", "guild", "pvn", {}, kSkill, "/pvn_api/skill_fact", false},
    {"rule art", "guild", "pvn", {}, kArt, "/pvn_api/art_fact", false},
    {"rule refresh",
     "guild",
     "pvn",
     {},
     {"ReloadBtn"},
     "/pvn_api/refresh_fact_v2",
     false,
     "after_action"},
    {"realtime attack", "realtime", nullptr, {}, {"FrontAttackBtn"}, "gvg/attack_fact", true},
    {"realtime skill", "realtime", nullptr, {}, kSkill, "gvg/skill_fact", true},
    {"realtime art", "realtime", nullptr, {}, kArt, "gvg/art_fact", true},
    {"raid attack", "raid", nullptr, {}, {"FrontAttackBtn"}, "/gvc/attack_fact", false},
    {"raid skill", "raid", nullptr, {}, kSkill, "/gvc/skill_fact", false},
    {"raid art", "raid", nullptr, {}, kArt, "/gvc/art_fact", false},
    {"raid recovery", "raid", nullptr, {kRaidFall}, {"HpRefillBtn"}, "/gvc/recovery_fact", false},
    {"raid refresh",
     "raid",
     nullptr,
     {},
     {"ReloadBtn"},
     "/gvc/refresh_fact",
     false,
     "after_action"},
    {"raid chat",
     "raid",
     nullptr,
     {},
     Then({"LogAndChatBtn"}, kChat),
     "/gvc/chat_message_post",
     false},
    Call("raid call", "raid"),
    {"duel attack", "duel", nullptr, {}, {"FrontAttackBtn"}, "/pvp/attack_fact", false},
    {"duel skill", "duel", nullptr, {}, kSkill, "/pvp/skill_fact", false},
    {"duel art", "duel", nullptr, {}, kArt, "/pvp/art_fact", false},
    {"duel fortune",
     "duel",
     nullptr,
     {},
     {"omikuji_pop_btn", "UseOmikujiBtn"},
     "/pvp/gvg_fortune_fact",
     false},
    {"duel refresh",
     "duel",
     nullptr,
     {},
     {"ReloadBtn"},
     "/pvp/refresh_fact",
     false,
     "after_action=0"},
    {"duel chat", "duel", nullptr, {}, Then({"ChatBtn"}, kChat), "/pvp/chat_message_post", false},
    Call("duel call", "duel", {{"/pvp/refresh_fact", "/afterContext/notification", "true"}}),
    {"solo attack", "solo", nullptr, {}, {"FrontAttackBtn"}, "/solo/attack_fact", false},
    {"solo skill", "solo", nullptr, {}, kSkill, "/solo/skill_fact", false},
    {"solo recovery", "solo", nullptr, {kSoloFall}, {"HpRefillBtn"}, "/solo/recovery_fact", false},
    {"solo points by fortune",
     "solo",
     nullptr,
     {},
     {"SpRecoverOpenBtn", "SpRecoverBtn"},
     "/solo/solo_fortune_fact",
     false},
    {"solo retreat",
     "solo",
     nullptr,
     {},
     {"RetreatBtn", "RetreatConfirmBtn"},
     "/solo/surrender_fact",
     false},
    {"solo refresh",
     "solo",
     nullptr,
     {},
     {"ReloadBtn"},
     "/solo/refresh_fact",
     false,
     "after_action=0"},
    {"campaign skill",
     "campaign",
     nullptr,
     {},
     {"Skill_2/Btn"},
     "usolo_api/skill_attack_fact",
     true,
     "",
     {},
     "the cool-down's timer running over it"},
    {"campaign reload",
     "campaign",
     nullptr,
     {},
     {"TopMenuBtn", "TopReloadButton"},
     "/usolo_api/main_view",
     false},
    {"campaign retreat",
     "campaign",
     nullptr,
     {},
     {"TopMenuBtn", "TopOutBtn", "ResignConfirm"},
     "usolo_api/resign_fact",
     true},
    {"slot play", "slot", nullptr, {}, {"PlayButton"}, "/slot_api/play_fact", false},
};

class OneAtATime : public RecordedPlay, public testing::WithParamInterface<CommandRow> {
protected:
    OneAtATime()
        : RecordedPlay(ModeAs(GetParam().recording, GetParam().scene), Hostility(1, 0), false)
    {
    }

    /// How many of the command's requests have gone out.
    int Sent() const
    {
        const CommandRow& row = GetParam();
        int sent = 0;
        if (row.isRelayed) {
            for (const FakeRelay::Emit& emit : relay.Emits("server")) {
                const std::string address = emit.Envelope().GetString("redirect_url");
                const std::string path = SplitOnce(address, "?").first;
                sent += path.ends_with("/" + std::string(row.request)) &&
                        address.find(row.query) != std::string::npos;
            }
            return sent;
        }
        for (const FakeHttp::Request& request : http.Requests(row.request)) {
            sent += request.QueryText().find(row.query) != std::string::npos;
        }
        return sent;
    }

    /// Gives the command; false when a tap found nothing to take it. What is open already is
    /// not opened again, for an opener that toggles would close it.
    bool Give()
    {
        isLastLive = false;
        const std::vector<const char*>& taps = GetParam().taps;
        bool isGiven = true;
        for (std::size_t index = 0; index < taps.size(); ++index) {
            const std::string tap = taps[index];
            const bool isOpen = index + 1 < taps.size() && taps[index + 1][0] != '=' &&
                                Ui::IsTappable(taps[index + 1]);
            if (tap.starts_with("=")) {
                Ui::Type(tap.substr(1), [this] { Frame(); });
            } else if (!isOpen) {
                isLastLive = index + 1 == taps.size() && Ui::IsTappable(tap);
                isGiven = Ui::Tap(tap, [this] { Frame(); }) && isGiven;
            }
            Run(0.4s);
        }
        return isGiven;
    }

    /// Whether the command's own button looked live when it was last tapped.
    bool isLastLive = false;
};

TEST_P(OneAtATime, SendsNothingMoreWhileItsAnswerIsAwaited)
{
    const CommandRow& row = GetParam();
    Time::SetTargetFrameRate(20);
    for (const AnswerChange& change : row.changes) {
        Amend(change);
    }
    Enter();
    Run(10s);
    row.isRelayed ? HoldRelay(row.request) : http.Hold(row.request);
    const int before = Sent();

    ASSERT_TRUE(Give()) << "the " << row.label << " cannot be given on\n" << Screen();
    ASSERT_EQ(Sent(), before + 1) << "the " << row.label << " sent nothing";
    Run(row.between);
    std::ignore = Give();
    Run(2s);
    EXPECT_EQ(Sent(), before + 1) << "the " << row.label << " was sent again before its answer";
    EXPECT_TRUE(!isLastLive || row.waitShownBy)
        << "the " << row.label << " looks live while it can send nothing";

    row.isRelayed ? ReleaseRelay(row.request) : http.Release(row.request);
    Run(2s);
}

void PrintTo(const CommandRow& row, std::ostream* out)
{
    *out << row.label;
}

INSTANTIATE_TEST_SUITE_P(EachCommand, OneAtATime, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<CommandRow>& info) {
                             std::string name = info.param.label;
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

} // namespace
