#include "engine/core/Random.h"
#include "engine/data/Files.h"
#include "engine/data/Text.h"
#include "engine/host/Folders.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Input.h"
#include "engine/ui/Widget.h"
#include "faults/Hostility.h"
#include "foundation/defines/GlobalDefine.h"
#include "game/InstallGame.h"
#include "support/SampleContent.h"
#include "support/SceneTest.h"
#include "tutorial/talk/NewDirivuvTutorialTalkCtr.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

// Each run plays one mode from its recorded answers (fixtures/, made by record.js against the
// practice server) while spoiling some of them, and then asks whether the player can still go on.
//
//     LUMBRA_HOSTILE_SCALE=40 faults_tests     runs each mode forty times as often
//     LUMBRA_HOSTILE_SINGLE=1 faults_tests     spoils one answer a run: the run's number, up to 80,
//                                              tells which
//     LUMBRA_HOSTILE_TRACE=1 faults_tests      prints every request, and what each run spoilt
//
// A failing run names its mode and number, which repeat it exactly, and lists what was spoilt.

namespace {

namespace fs = std::filesystem;

using namespace std::chrono_literals;

/// A tap at a named object, if it can be reached, and then a wait.
struct Move {
    const char* tap;
    Seconds wait;
};

/// One way into the game, and what a player does there.
struct Mode {
    const char* name;
    /// Runs in the short set, and the chance that any one answer is spoilt.
    int runs;
    double chance;
    /// The page's message that opens the mode, after the fixture's parameters; none for the boot.
    const char* scene;
    std::vector<Move> moves;
};

/// Taps through the talk, on the highlighted button where there is one, all the way to the end.
std::vector<Move> TutorialMoves()
{
    std::vector<Move> moves;
    for (int line = 0; line < 45; ++line) {
        moves.push_back({"bt_screen", 1.5s});
        for (const char* focus :
             {"bt_focus1", "bt_focus2", "bt_focus3", "bt_focus4", "bt_focus5"}) {
            moves.push_back({focus, 0s});
        }
    }
    return moves;
}

/// What a player does in a guild battle, with its commands polled or relayed.
const std::vector<Move> kGuildMoves{{nullptr, 3s},           {"FrontAttackBtn", 3s},
                                    {"FrontSkillBtn", 0.5s}, {"Card1/CardListener", 0.5s},
                                    {"SkillStart", 3s},      {"FrontAttackBtn", 3s},
                                    {"AutoPlayBtn", 8s}};

const Mode kModes[] = {
    {"home", 6, 0.03, nullptr, {{"ScreenButton", 4s}, {"YesButton", 10s}, {"ScreenButton", 5s}}},
    {"guild", 2, 0.3, "GVG", kGuildMoves},
    {"realtime", 2, 0.3, "GVG", kGuildMoves},
    {"raid",
     4,
     0.3,
     "GVC",
     {{nullptr, 3s},
      {"Target3", 0.5s},
      {"FrontAttackBtn", 3s},
      {"FrontSkillBtn", 0.5s},
      {"Card1/CardListener", 0.5s},
      {"SkillStart", 3s},
      {"FrontAttackBtn", 3s}}},
    {"duel",
     4,
     0.3,
     "PVP",
     {{nullptr, 3s},
      {"FrontAttackBtn", 5s},
      {"FrontSkillBtn", 0.5s},
      {"Card1/CardListener", 0.5s},
      {"SkillStart", 5s},
      {"FrontAttackBtn", 5s}}},
    {"solo",
     3,
     0.3,
     "Solo",
     {{nullptr, 3s},
      {"FrontAttackBtn", 4s},
      {"FrontSkillBtn", 0.5s},
      {"Card1/CardListener", 0.5s},
      {"SkillStart", 4s},
      {"SpRecoverOpenBtn", 0.5s},
      {"SpRecoverBtn", 3s},
      {"FrontAttackBtn", 4s}}},
    {"campaign",
     4,
     0.2,
     "SingleCampaign",
     {{nullptr, 4s}, {"Skill_1/Btn", 3s}, {"Skill_2/Btn", 3s}, {"Skill_1/Btn", 3s}}},
    {"tutorial", 4, 1.0, "SingleCampaign_tutorial", TutorialMoves()},
    {"slot",
     5,
     0.6,
     "Slot",
     {{nullptr, 2s},
      {"PlayButton", 1s},
      {"StopLeft", 0.3s},
      {"StopCenter", 0.3s},
      {"StopRight", 3s},
      {"PlayButton", 1s},
      {"StopLeft", 0.3s},
      {"StopCenter", 0.3s},
      {"StopRight", 3s},
      {"BetButton", 0.5s},
      {"PlayButton", 1s},
      {"StopRight", 0.3s},
      {"StopLeft", 0.3s},
      {"StopCenter", 3s}}},
    {"fortune", 10, 0.6, "Omikuji", {{nullptr, 2s}, {"btGo", 0.3s}, {"btGo", 0.3s}, {"btGo", 5s}}},
};

/// The long run multiplies the short set's runs.
int Scale()
{
    const char* scale = std::getenv("LUMBRA_HOSTILE_SCALE");
    return scale ? std::max(1, std::atoi(scale)) : 1;
}

/// Whether each run spoils one answer only: the run's number counts through the first answers.
bool IsSingle()
{
    return std::getenv("LUMBRA_HOSTILE_SINGLE") != nullptr;
}
constexpr int kSingleRange = 80;

bool IsTracing()
{
    return std::getenv("LUMBRA_HOSTILE_TRACE") != nullptr;
}

/// What the runs of one mode came to.
struct Tally {
    int runs = 0;
    int spoilt = 0;
    int errorsLogged = 0;
    int withoutWayOut = 0;
};

std::map<std::string, Tally>& Tallies()
{
    static std::map<std::string, Tally> tallies;
    return tallies;
}

/// Prints the tallies once every run is over.
class Summary : public testing::Environment {
public:
    void TearDown() override
    {
        for (const auto& [mode, tally] : Tallies()) {
            std::cout << fmt::format("{:>9}: {} runs, {} answers spoilt, {} errors logged, {} "
                                     "without a way out\n",
                                     mode, tally.runs, tally.spoilt, tally.errorsLogged,
                                     tally.withoutWayOut);
        }
    }
};

const auto* const kSummary = testing::AddGlobalTestEnvironment(new Summary);

struct Run {
    const Mode* mode;
    int seed;
};

std::vector<Run> AllRuns()
{
    std::vector<Run> runs;
    for (const Mode& mode : kModes) {
        for (int seed = 1; seed <= mode.runs * Scale(); ++seed) {
            runs.push_back({&mode, seed});
        }
    }
    return runs;
}

/// The recorded answers of one play-through: for each path, the bodies in the order in which they
/// came; the last one stands for any later request.
class Recording {
public:
    explicit Recording(const std::string& mode)
    {
        const std::string file = std::string(LUMBRA_HOSTILE_FIXTURES) + "/" + mode + ".json";
        const auto text = Files::Read(file);
        if (!text) {
            throw std::runtime_error("no recording in " + file);
        }
        fixture_ = JsonObject::Parse(*text);
    }

    JsonObject Parameters() const { return fixture_.GetObject("params"); }
    std::vector<std::string> Paths() const
    {
        std::vector<std::string> paths;
        for (const auto& [path, bodies] : fixture_.GetObject("answers")) {
            paths.push_back(path);
        }
        return paths;
    }

    std::string Answer(const std::string& path)
    {
        const JsonArray bodies = fixture_.GetObject("answers").GetArray(path);
        if (bodies.IsEmpty()) {
            return "";
        }
        const int index = std::min(served_[path]++, bodies.Length() - 1);
        const JsonValue body = bodies[index];
        return body.IsString() ? body.AsString() : body.ToString();
    }

    /// What the relay says to a request, or to "room_join".
    JsonArray Relayed(const std::string& request)
    {
        const JsonArray answers = fixture_.GetObject("relay").GetArray(request);
        if (answers.IsEmpty()) {
            return {};
        }
        const int index = std::min(served_["relay " + request]++, answers.Length() - 1);
        return answers[index].AsArray();
    }

private:
    JsonObject fixture_;
    std::map<std::string, int> served_;
};

class HostileAnswers : public SceneTest, public testing::WithParamInterface<Run> {
protected:
    HostileAnswers()
        : hostility(IsSingle() ? Hostility::Once(Seed(), GetParam().seed % kSingleRange)
                               : Hostility(Seed(), GetParam().mode->chance)),
          hostile(http, hostility, IsTracing()),
          recording(GetParam().mode->name)
    {
        world->Provide<HttpPort>(hostile);
        Random::Seed(Seed());
        http.Serve(ContentFolder() + "/served");
        for (const std::string& path : recording.Paths()) {
            http.On(path).Handle(
                [this, path](const FakeHttp::Request&) { return recording.Answer(path); });
        }
        http.On("img/*").Reply(SampleContent::Png());
        relay.onEmit = [this](const FakeRelay::Emit& emit) { AnswerOnRelay(emit); };
    }

    /// Runs a frame, and lets the relay speak if it has something due. Movies end at once.
    void Frame()
    {
        Step();
        movies.Finish();
        for (auto due = relayed_.begin(); due != relayed_.end();) {
            if (Time::RealNow() >= due->due) {
                relay.Push(due->event, due->message);
                due = relayed_.erase(due);
            } else {
                ++due;
            }
        }
    }

    void Run(Seconds duration)
    {
        for (const Seconds end = Time::RealNow() + duration; Time::RealNow() < end;) {
            Frame();
        }
    }

    void AnswerOnRelay(const FakeRelay::Emit& emit)
    {
        const std::string address = emit.Envelope().GetString("redirect_url");
        const std::string request =
            emit.event == "room_join"
                ? "room_join"
                : SplitOnce(SplitOnce(SplitOnce(address, "?").first, "://").second, "/").second;
        if (IsTracing()) {
            std::cout << "  relay " << emit.event << " " << address << "\n";
        }
        for (const JsonValue& said : recording.Relayed(request)) {
            Spoil(said.AsObject());
        }
    }

    /// Queues one thing that the relay says, spoilt or not.
    void Spoil(const JsonObject& said)
    {
        JsonObject message = said.GetObject("message");
        std::string event = said.GetString("event");
        std::string payload = message.Get("payload").AsText();
        Seconds due = Time::RealNow();
        const Fault fault = hostility.Draw();
        std::string where;
        switch (fault) {
        case Fault::None:
            break;
        case Fault::Never:
            hostility.Note({"relay " + event, fault, where});
            return;
        case Fault::Late:
            due += hostility.Delay();
            break;
        case Fault::ServerError:
            event = "cause_error";
            message = JsonObject{{"http_status_code", "500"},
                                 {"user_message", ""},
                                 {"from_uuid", message.GetString("from_uuid")}};
            break;
        default:
            if (!message.ContainsKey("payload") || !hostility.SpoilBody(fault, payload, where)) {
                std::string text = message.ToString();
                hostility.SpoilBody(Fault::CutShort, text, where);
                relayed_.push_back({due, event, text});
                hostility.Note({"relay " + event, Fault::CutShort, where});
                return;
            }
        }
        if (message.ContainsKey("payload")) {
            message.Set("payload", payload);
        }
        if (fault != Fault::None) {
            hostility.Note({"relay " + event, fault, where});
        }
        relayed_.push_back({due, event, message.ToString()});
    }

    /// The same on every machine: the run's number mixed with its mode's name.
    std::uint64_t Seed() const
    {
        std::uint64_t seed = 14'695'981'039'346'656'037ULL;
        for (const char letter : std::string(GetParam().mode->name)) {
            seed = (seed ^ static_cast<unsigned char>(letter)) * 1'099'511'628'211ULL;
        }
        return seed ^ static_cast<std::uint64_t>(GetParam().seed);
    }

    static std::string ContentFolder()
    {
        return fs::path(Folders::BuiltinBesideExecutable()).parent_path().string();
    }

    void Enter(const Mode& mode)
    {
        const std::string scene = mode.scene ? mode.scene : "";
        if (!scene.empty()) {
            InstallServedFiles();
        }
        Lumbra::InstallGame();
        if (scene == "Omikuji") {
            // The fortune run opens from a battle, never from a page.
            Scenes::Load(scene);
        } else if (!scene.empty()) {
            Lumbra::LoadScene(Lumbra::GlobalDefine::ESceneNames::Webview);
            Step(3);
            std::string message = "trasitionscene?scene_name=" + scene;
            for (const auto& [key, value] : recording.Parameters()) {
                if (const auto argument = SpoilArgument(key, value.AsText())) {
                    message += "&" + key + "=" + Encode(*argument);
                }
            }
            webView.Send(message);
        }
        Step(2);
    }

    /// The page's arguments are answers of the server too. None when it is left out.
    std::optional<std::string> SpoilArgument(const std::string& key, std::string value)
    {
        const Fault fault = hostility.Draw();
        std::string where = key;
        switch (fault) {
        case Fault::None:
            return value;
        case Fault::DroppedKey:
        case Fault::Never:
            hostility.Note({"page", Fault::DroppedKey, where});
            return std::nullopt;
        case Fault::HugeNumber:
            value = "99999999999999999999";
            break;
        case Fault::NegativeNumber:
            value = "-1";
            break;
        case Fault::ChangedType:
            value = std::array{"x", "", "1.5", "[]"}[hostility.Pick(0, 4)];
            break;
        default:
            hostility.SpoilBody(Fault::CutShort, value, where);
            hostility.Note({"page", Fault::CutShort, key});
            return value;
        }
        hostility.Note({"page", fault, where});
        return value;
    }

    static std::string Encode(const std::string& text) { return PercentEncode(text); }

    /// Presses a button of the newest alert, mostly the first, which tries again.
    void AnswerAlerts()
    {
        if (alerts.open.empty() || alerts.open.back().buttons.empty()) {
            return;
        }
        const auto& buttons = alerts.open.back().buttons;
        const int button = hostility.Pick(0, 4) == 0 ? hostility.Pick(0, std::ssize(buttons)) : 0;
        alerts.Answer(buttons[static_cast<std::size_t>(button)]);
        Step();
    }

    void Play(const Mode& mode)
    {
        for (int round = 0; round < 2; ++round) {
            for (const Move& move : mode.moves) {
                AnswerAlerts();
                if (move.tap) {
                    std::ignore = Ui::Tap(move.tap, [this] { Frame(); });
                }
                Run(move.wait);
            }
        }
    }

    /// The objects on the screen, to tell what a failing run ended on.
    static std::string Screen()
    {
        std::string screen;
        for (const Ref<Object>& object : ShownObjects()) {
            const std::string text = Ui::TextOf(*object).value_or("");
            screen += "  " + object->Path() + (text.empty() ? "" : " \"" + text + "\"") + "\n";
        }
        return screen;
    }

    /// Whether the player can still go on from here.
    std::string WayOut()
    {
        for (const Alert& alert : alerts.open) {
            if (!alert.buttons.empty()) {
                return "the alert " + alert.message;
            }
        }
        if (webView.isOpen && webView.visible) {
            return "the page";
        }
        for (const Ref<Object>& object : ShownObjects()) {
            if (Ui::IsTappable(*object)) {
                return "the control " + object->Path();
            }
        }
        const std::string scene = Scenes::Current();
        PressBack();
        RunFor(1s);
        if (Scenes::Current() != scene || !alerts.open.empty() || webView.visible) {
            return "the back key";
        }
        return "";
    }

    Hostility hostility;
    HostileHttp hostile;
    Recording recording;

private:
    struct Said {
        Seconds due;
        std::string event;
        std::string message;
    };
    std::vector<Said> relayed_;
};

TEST_P(HostileAnswers, LeaveAWayOut)
{
    const Mode& mode = *GetParam().mode;
    Time::SetTargetFrameRate(20);
    Enter(mode);
    Play(mode);
    // Long enough for an unanswered request to give up and offer to try again, and for the
    // campaign's watch over a battle that does not begin.
    Run(70s);

    const std::string way = WayOut();
    EXPECT_FALSE(way.empty()) << "no way out of " << Scenes::Current() << ", which shows\n"
                              << Screen() << "after\n"
                              << hostility.Story() << "having logged\n"
                              << fmt::format("{}", fmt::join(errors, "\n"));
    for (const char* cover : {"OverallCover", "LoadingWrapper", "LoadingWait"}) {
        const Ref<Object> shown = Find(cover);
        EXPECT_TRUE(!shown || !alerts.open.empty())
            << cover << " stays over " << Scenes::Current() << " after\n"
            << hostility.Story();
    }
    if (IsTracing()) {
        if (const auto talk = FindOfType<NewDirivuvTutorialTalkCtr>()) {
            std::cout << "  tutorial step " << talk->nowTutorialCnt << "\n";
        }
        std::cout << "  way out: " << way << ", scene " << Scenes::Current() << "\n";
    }
    Tally& tally = Tallies()[mode.name];
    ++tally.runs;
    tally.spoilt += static_cast<int>(hostility.Record().size());
    tally.errorsLogged += static_cast<int>(errors.size());
    tally.withoutWayOut += way.empty() ? 1 : 0;
    if (IsTracing()) {
        std::cout << fmt::format("[ {} {} ] {} spoilt, {} errors logged, way out: {}\n{}",
                                 mode.name, GetParam().seed, hostility.Record().size(),
                                 errors.size(), way, hostility.Story());
        for (const std::string& error : errors) {
            std::cout << "  logged: " << error << "\n";
        }
    }
    errors.clear();
}

void PrintTo(const Run& run, std::ostream* out)
{
    *out << run.mode->name << " " << run.seed;
}

INSTANTIATE_TEST_SUITE_P(EachMode, HostileAnswers, testing::ValuesIn(AllRuns()),
                         [](const testing::TestParamInfo<Run>& info) {
                             return fmt::format("{}_{}", info.param.mode->name, info.param.seed);
                         });

} // namespace
