/*
 * Encodes generated tones as MP3, plays them through audio sources and measures what reaches a
 * fake output device. The fixture hands that device to the world and fixes the frame length; as
 * frames run, stereo samples pile up in `audio.heard`. Tests compare those samples with an exact
 * sine, pick one pitch out of them with `Listen`, or look at a source's position. `Listen` moves
 * time forward itself, so the order of the calls decides which stretch of sound is measured.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "support/FakeAudio.h"
#include "support/Tone.h"
#include "support/WorldTest.h"

#include <cmath>

namespace {

constexpr int kRate = 44100;

class AudioMixerTest : public WorldTest {
protected:
    AudioMixerTest()
    {
        audio.sampleRate = kRate;
        world->Provide<AudioPort>(audio);
        // At 50 frames a second a frame lasts 0.02 s and holds 44100 / 50 = 882 samples, a whole
        // number, so sample counts come out exact.
        Time::SetTargetFrameRate(50);
    }

    static AudioSource& SourceOf(const Tone& tone)
    {
        auto& source = Instantiate("Source").Add<AudioSource>();
        source.SetClip(*AudioClip::FromMp3(tone.Mp3()));
        return source;
    }

    /// The peak level of one pitch in what is heard next.
    double Listen(int hertz, Seconds duration = 0.1s)
    {
        // Samples from earlier frames would mix other volumes or filters into the measurement.
        audio.heard.clear();
        RunFor(duration);
        double sine = 0;
        double cosine = 0;
        for (std::size_t i = 0; i < audio.heard.size(); ++i) {
            const double angle = 2 * kPi * hertz * static_cast<double>(i) / kRate;
            sine += audio.heard[i].right * std::sin(angle);
            cosine += audio.heard[i].right * std::cos(angle);
        }
        // Summing a sine of peak A against itself over N samples gives A * N / 2, hence the factor
        // 2 / N. Combining sine and cosine makes the phase irrelevant. In 0.1 s, 440 Hz makes 44
        // whole cycles and 8000 Hz makes 800, so neither pitch leaks into the other's result.
        return 2 * std::hypot(sine, cosine) / static_cast<double>(audio.heard.size());
    }

    FakeAudio audio;
    AudioListener& listener = Instantiate("Ears").Add<AudioListener>();
};

TEST_F(AudioMixerTest, AClipOfAnyRateLoopsAndSeeksWithoutABreak)
{
    for (const int clipRate : {44100, 22050, 48000}) {
        SCOPED_TRACE(clipRate);
        AudioSource& source = SourceOf({.sampleRate = clipRate});
        EXPECT_NEAR(source.Clip()->Length().count(), 1, 1e-6);
        source.loop = true;
        source.SetPosition(0.7s);
        source.Play();
        audio.heard.clear();
        RunFor(2s);
        source.Stop();

        // Two seconds are 100 frames of 882 samples. The count must hold before the loop below
        // indexes that far.
        ASSERT_EQ(audio.heard.size(), 2u * kRate);
        double worst = 0;
        for (int i = 0; i < 2 * kRate; ++i) {
            // Playback starts at 0.7 s and wraps at 1 s. One second holds 440 whole cycles, so a
            // correct loop carries the sine on unbroken, and a gap or a wrong resampling rate
            // would drift from it.
            const double exact = Tone::kLevel * std::sin(2 * kPi * 440 * (0.7 + 1.0 * i / kRate));
            worst = std::max(worst, std::abs(audio.heard[i].left - exact));
        }
        EXPECT_LT(worst, 0.08);
    }
}

TEST_F(AudioMixerTest, PositionsFollowRealTimeWithOrWithoutADevice)
{
    for (const int deviceRate : {kRate, 0}) {
        SCOPED_TRACE(deviceRate);
        audio.sampleRate = deviceRate;
        // Game time stands still, so positions can advance by real time alone.
        Time::SetScale(0);
        AudioSource& source = SourceOf({});
        source.Play(0.1s);
        // 25 frames are 0.5 s, of which the first 0.1 s is the delay, leaving a position of 0.4 s.
        Step(25);
        EXPECT_NEAR(source.Position().count(), 0.4, 1e-6);

        source.Pause();
        Step(25);
        source.Play();
        // 0.6 s of the one-second clip remain, which is 30 frames. Checking after 29 and again
        // after 31 leaves one frame of slack on either side, and the paused frames must not count.
        Step(29);
        EXPECT_TRUE(source.IsPlaying());
        Step(2);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(source.Position(), 0s);
    }
}

TEST_F(AudioMixerTest, DelayVolumeFilterAndListenerShapeWhatIsHeard)
{
    AudioSource& low = SourceOf({});
    AudioSource& high = SourceOf({.hertz = 8000});
    low.SetVolume(0.5f);
    low.Play(0.1s);
    high.Play();
    // This call uses up the 0.1 s delay, so the next one starts just as the low tone sets in, at
    // half of the usual 0.5.
    EXPECT_NEAR(Listen(440), 0, 0.01);
    EXPECT_NEAR(Listen(440), 0.25, 0.03);
    EXPECT_NEAR(Listen(8000), 0.5, 0.05);

    low.lowPassFilter.emplace().cutoffFrequency = 2000;
    high.lowPassFilter.emplace().cutoffFrequency = 2000;
    EXPECT_NEAR(Listen(440), 0.25, 0.03);
    // 8000 Hz is four times the cutoff. A filter whose gain falls with the square of the frequency
    // leaves about 1/16 there and passes; one falling in proportion leaves about 1/4 and fails.
    EXPECT_LT(Listen(8000), 0.5 / 14);

    listener.SetEnabled(false);
    EXPECT_EQ(Listen(440), 0);
    // Without an enabled listener the output is silent, but the source goes on playing.
    EXPECT_TRUE(low.IsPlaying());
}

TEST_F(AudioMixerTest, InACrowdTheHighestPriorityIsHeard)
{
    // Silent sources fill all the places, which shows that volume plays no part in who gets one.
    for (int i = 0; i < AudioMixer::kMaxHeardSources; ++i) {
        AudioSource& silent = SourceOf({});
        silent.SetVolume(0);
        silent.Play();
    }
    AudioSource& late = SourceOf({});
    late.Play();
    // Smaller numbers rank higher: 200 loses to the sources left at the default, and 0 beats them.
    late.priority = 200;
    EXPECT_EQ(Listen(440), 0);
    late.priority = 0;
    EXPECT_NEAR(Listen(440), 0.5, 0.05);
    late.GetObject().DestroyNow();
    EXPECT_EQ(Listen(440), 0);
}

TEST_F(AudioMixerTest, DamagedSoundsAreRefusedOrPlayToAnEnd)
{
    const std::string whole = Tone{}.Mp3();
    for (const std::string& bytes : {std::string(), std::string("<html>Not found</html>"),
                                     std::string(5000, '\xff'), whole.substr(0, 60)}) {
        EXPECT_FALSE(AudioClip::FromMp3(bytes));
    }

    std::string scrambled = whole;
    // Overwrites bytes 2000 to 3999, so the damage lies inside a file whose beginning is intact.
    scrambled.replace(2000, 2000, 2000, 'x');
    for (const std::string& bytes : {whole.substr(0, whole.size() / 2), scrambled}) {
        AudioSource& source = SourceOf({});
        // Both a refusal and a partly playable clip are acceptable here. What counts is that the
        // source stops within 1.1 s, just over the length of the whole tone, instead of hanging.
        source.SetClip(AudioClip::FromMp3(bytes).ValueOr(nullptr));
        source.Play();
        EXPECT_TRUE(RunUntil([&] { return !source.IsPlaying(); }, 1.1s));
    }
}

} // namespace
