/*
 * Drives the sound singleton through music, effects, voices and cues, then its clip and performer
 * pools on their own, using generated tones written to the folder where the sounds are looked up.
 * The fixture writes the files and registers the catalogue before a test body runs. A test then
 * asks for a sound by its bare name and steps frames until loading and playback have moved on.
 * Results are read from the manager's maps of playing sounds, keyed by name, and from the audio
 * source behind an entry.
 */
#include "foundation/sound/SoundManager.h"

#include "engine/data/Files.h"
#include "engine/data/StoredSettings.h"
#include "engine/host/Folders.h"
#include "foundation/sound/AudioClipPool.h"
#include "foundation/sound/AudioPerformerPool.h"
#include "foundation/sound/Cue.h"
#include "foundation/sound/SoundAttribute.h"
#include "foundation/sound/SoundMapper.h"
#include "support/SceneTest.h"
#include "support/SoundLog.h"
#include "support/Tone.h"

#include <gmock/gmock.h>

namespace {

using namespace Lumbra;
using namespace Sonthra::Sound;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using Kind = SoundConfig::EKeyNames;

class SoundManagerTest : public SceneTest {
protected:
    SoundManagerTest()
    {
        // One step is then about 0.033 s, which is why the position bound of 0.04 s used for a
        // restarted effect leaves room for exactly one frame.
        Time::SetTargetFrameRate(30);
        for (const char* file : {"bgm/1", "bgm/2", "se/11", "se/12", "se/13", "se/14", "se/15",
                                 "se/16", "voice/21", "voice/22"}) {
            resources.push_back({fmt::format("/client_files/sound/{}.mp3", file)});
            Put(resources.back().source, Tone{}.Mp3());
        }
        // Two names that must stay silent: 404 is listed but has no file, and 17 has a file but
        // lies outside the sound folder.
        resources.push_back({"/client_files/sound/se/404.mp3"});
        resources.push_back({"/client_files/other/se/17.mp3"});
        Put(resources.back().source, Tone{}.Mp3());
        sound.RegisterCatalog(resources);
    }

    static std::string Put(const std::string& path, const std::string& bytes)
    {
        const std::string file = Service<Folders>().files + path;
        EXPECT_TRUE(Files::Write(file, bytes));
        return file;
    }

    // Dereferences the first entry of the music map, so a piece must already be playing; on an
    // empty map this is undefined.
    AudioSource& Music() { return sound.PlayingBackBGM().begin()->second.audioPerformer->Source(); }

    AudioSource& StartMusic()
    {
        // The flag asks for looping. The two frames give the clip time to load, since Music()
        // needs the entry to exist.
        sound.PlayBGM("1", true);
        Step(2);
        return Music();
    }

    std::vector<Structure::ResourceInfo> resources;
    SoundManager& sound = SoundManager::Instance();
};

TEST_F(SoundManagerTest, MusicGoesOnWhenAskedForAgainAndGivesWayToOtherMusic)
{
    // Held as a Ref because the source is destroyed later in the test; the Ref then turns false
    // instead of dangling.
    const Ref first = StartMusic();
    RunFor(0.5s);
    // Asking for the piece already playing neither restarts it nor ends its looping: the position
    // stays past 0.5 s, and it still plays 2 s later although this call passes false.
    sound.PlayBGM("1", false);
    EXPECT_GT(Music().Position(), 0.5s);
    RunFor(2s);
    EXPECT_TRUE(first->IsPlaying());

    sound.PlayBGM("2", false);
    EXPECT_EQ(sound.LastPlayedBackNameOfBGM(), "1");
    Step(2);
    EXPECT_FALSE(first);
    EXPECT_THAT(sound.PlayingBackBGM(), ElementsAre(Key("2")));
    RunFor(0.9s);
    EXPECT_THAT(sound.PlayingBackBGM(), IsEmpty());
    EXPECT_EQ(sound.LastPlayedBackNameOfBGM(), "2");
}

TEST_F(SoundManagerTest, MusicLoopsBetweenItsLoopPoints)
{
    // An offset may be text or a number. Piece 2 has no truncate and gets the default 0.15 s;
    // piece 3 is not an object at all and gets the default offset of 0.01 s.
    Put("/client_files/json/sound_attribute.json",
        R"([{"bgm": {"1": {"offset": "0.3", "truncate": 0.4}, "2": {"offset": 1}, "3": 7}}])");
    const AudioSource& music = StartMusic();
    // 60 frames last 2 s while the allowed window is 0.34 s wide, so the music has to jump back
    // several times to pass.
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_TRUE(music.Position() > 0.3s && music.Position() < 0.64s) << frame;
        Step();
    }
    EXPECT_EQ(SoundAttribute::FindItem("2").truncate, Seconds(0.15s));
    EXPECT_EQ(SoundAttribute::FindItem("3").offset, Seconds(0.01s));
}

TEST_F(SoundManagerTest, ASwitchGatesPlayAndResumeButNotPauseOrStop)
{
    const AudioSource& music = StartMusic();
    // The music switch is turned off through the stored value, which takes effect on
    // synchronizing; the effect switch goes through Set, which must write the store itself. The
    // default of -1 below tells a stored 0 from a missing key.
    Service<StoredSettings>().SetInt("sound-config-bgm", 0);
    SoundConfig::Instance().SynchronizeSettings();
    SoundConfig::Instance().Set(Kind::se, SoundConfig::EValueNames::off);
    EXPECT_EQ(Service<StoredSettings>().GetInt("sound-config-se", -1), 0);

    // Pausing works with the switch off, while the resume and the three play requests after it are
    // dropped.
    sound.PauseBGM("1");
    const Seconds paused = music.Position();
    sound.ResumeBGM("1");
    sound.PlayBGM("2", true);
    sound.PlaySE("11");
    sound.PlayPriorSE("11");
    Step(3);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_THAT(sound.PlayingBackSE(), IsEmpty());
    EXPECT_THAT(sound.PlayingBackPriorSE(), IsEmpty());

    SoundConfig::Instance().Set(Kind::bgm, SoundConfig::EValueNames::on);
    // The position can be compared exactly because no frame passes between resuming and reading
    // it.
    sound.ResumeBGM("1");
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Position(), paused);
    sound.StopBGM("1");
    EXPECT_THAT(sound.PlayingBackBGM(), IsEmpty());
}

TEST_F(SoundManagerTest, TheOldestEffectGivesWayAndARepeatedOneRestarts)
{
    sound.PlayPriorSE("11");
    // Six playable effects against a limit of five, so 11 gives way. The last four cannot play as
    // effects: an empty name, a piece of music, a file outside the folder and a missing file.
    for (const char* name : {"11", "12", "13", "14", "15", "16", "", "1", "17", "404"}) {
        sound.PlaySE(name);
    }
    Step(5);
    // 13 has been playing for several frames, so a position under 0.04 s after one more frame
    // proves that it started over. It also keeps its single entry.
    sound.PlaySE("13");
    Step();
    const auto& effects = sound.PlayingBackSE();
    ASSERT_THAT(effects, ElementsAre(Key("12"), Key("13"), Key("14"), Key("15"), Key("16")));
    EXPECT_LT(effects.at("13").audioPerformer->Source().Position(), 0.04s);
    // Prior effects have a map of their own, so this 11 outlives the ordinary 11 that was pushed
    // out.
    EXPECT_EQ(sound.PlayingBackPriorSE().at("11").audioPerformer->Source().priority, 0);

    // An empty catalogue leaves the playing effects alone, whereas a filled one clears them, even
    // if it lists no sound. 13 can still be played afterwards.
    sound.RegisterCatalog({});
    EXPECT_EQ(effects.size(), 5u);
    sound.RegisterCatalog({{"/client_files/job/job001.png"}});
    EXPECT_THAT(effects, IsEmpty());
    sound.PlaySE("13");
    EXPECT_THAT(effects, ElementsAre(Key("13")));
}

TEST_F(SoundManagerTest, AVoiceDucksTheMusicWhichAlwaysComesBackInFull)
{
    const AudioSource& music = StartMusic();
    // Frames of 10 ms make the fade fine enough to measure. The voice starts about 0.125 s after
    // the request, and the tolerance of 0.021 s allows for two frames.
    Time::SetTargetFrameRate(100);
    sound.PlayVoice("21");
    RunFor(0.5s);
    EXPECT_NEAR(music.Volume(), 0.2, 1e-5);
    EXPECT_EQ(music.lowPassFilter.value().cutoffFrequency, 2000);
    const AudioSource& voice = sound.PlayingBackVoice().at("21").audioPerformer->Source();
    EXPECT_NEAR(voice.Position().count(), 0.5 - 0.125, 0.021);

    // A second voice takes the first one's source, and slow frames leave fewer steps up.
    sound.PlayVoice("22");
    RunFor(0.5s);
    Time::SetTargetFrameRate(5);
    RunFor(2s);
    // Compared exactly, since the fade must end on full volume and not merely near it, even with
    // frames of 0.2 s.
    EXPECT_EQ(music.Volume(), 1);
    EXPECT_FALSE(music.lowPassFilter);
}

TEST_F(SoundManagerTest, TheClipCacheReadsOnceAndForgetsInOrderOfArrival)
{
    auto& pool = Instantiate("Clips").Add<AudioClipPool>(2);
    std::string calls;
    // Writes the file anew on each request, then logs the name on success or an exclamation mark
    // on failure; a bar marks the end of a batch.
    const auto ask = [&](const std::string& name, const std::string& bytes = Tone{}.Mp3()) {
        pool.FindOrLoadOne(
            Put("/" + name, bytes), [&calls, name](auto) { calls += name; },
            [&](auto) { calls += "!"; });
    };
    const auto nextFrame = [&] {
        calls += "|";
        Step();
    };
    // The doubled request for a is answered once, after the bar. In the second batch a is cached
    // and answers at once, then c pushes it out: age counts, not recent use. In the third, b
    // answers before the bar while a must load again, and x, whose failure was not cached, now
    // loads.
    ask("a"), ask("a"), ask("b"), ask("x", "no sound"), nextFrame();
    ask("a"), ask("c"), nextFrame();
    ask("a"), ask("b"), ask("x"), nextFrame();
    EXPECT_EQ(calls, "|ab!a|cb|ax");
}

TEST_F(SoundManagerTest, AFullPerformerPoolRefusesOrSteals)
{
    auto& pool = Instantiate("Performers").Add<AudioPerformerPool>(2);
    const auto withoutClip = [](AudioPerformer&) {};
    const auto oldest = pool.FindAvailableOne(withoutClip);
    ASSERT_TRUE(pool.FindAvailableOne(withoutClip));
    EXPECT_FALSE(pool.FindAvailableOne(withoutClip));
    // The empty callback throws even though the pool is full, where a valid one merely yields
    // nothing.
    EXPECT_THROW(pool.FindAvailableOne({}), std::invalid_argument);

    // LIFO takes the newest performer, so the oldest one survives; the list shows the newest
    // first.
    const Ref thief =
        pool.StealOrFindAvailableOne(withoutClip, AudioPerformerPool::StealLogic::LIFO);
    EXPECT_THAT(pool.PerformingAudio(), ElementsAre(thief, oldest));
    // Performers that were given no clip do not linger: their objects are gone two frames later.
    Step(2);
    EXPECT_EQ(pool.GetObject().ChildCount(), 0);
}

TEST_F(SoundManagerTest, CuesResolveThroughTheDownloadedMapAndWhatScenesAdd)
{
    EXPECT_EQ(SoundMapper::Solve("TAP"), "");
    Put("/client_files/json/sound_mapper.json",
        R"([{"voice": {"BOTH": 21}, "se": {"TAP": 12, "QUOTED": "13", "BOTH": 14}}])");
    // The earlier lookup found no file and that result is remembered, so the new map is not seen
    // until Reset.
    EXPECT_EQ(SoundMapper::Solve("TAP"), "");
    SoundMapper::Reset();

    // An added path is cut down to its bare name, here 65. For TAP the downloaded 12 wins over the
    // added se65. A quoted number is ignored, and BOTH takes the voice entry, 21, over the effect,
    // 14.
    SoundMapper::AddOrReplace("gvg_bgm", "/v2/7x/bgm/65.mp3");
    SoundMapper::AddOrReplace("TAP", "/sound/se/se65.mp3");
    const std::pair<const char*, const char*> cues[] = {
        {"TAP", "12"}, {"QUOTED", ""}, {"BOTH", "21"}, {"gvg_bgm", "65"}, {"", ""}};
    for (const auto& [cue, name] : cues) {
        EXPECT_EQ(SoundMapper::Solve(cue), name) << cue;
    }
    EXPECT_EQ(SoundMapper::SolveIf("TAP", false), "");
    SoundMapper::Reset();
    EXPECT_EQ(SoundMapper::Solve("gvg_bgm"), "");
}

TEST_F(SoundManagerTest, ACueOfTheBuiltMapIsHeard)
{
    const SoundLog sounds;
    // The name comes from the mapper itself, so the test holds whatever number the map gives this
    // cue.
    const std::string file = "/client_files/sound/se/" + SoundMapper::Solve("SE_TAP_04") + ".mp3";
    Put(file, Tone{}.Mp3());
    sound.RegisterCatalog({{file}});
    audio.sampleRate = 44100;
    Cue::PlaySE("SE_TAP_04");
    Cue::PlaySE("NO_SUCH_CUE");
    Step(3);
    EXPECT_EQ(sounds.Count("SE_TAP_04"), 1);
    // A log entry only shows that the cue was asked for; a sample above 0.4 shows that the tone
    // reached the output.
    EXPECT_THAT(audio.heard,
                testing::Contains(testing::Field(&AudioFrame::left, testing::Gt(0.4))));
}

} // namespace
