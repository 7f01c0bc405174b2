#include "shell/ShellTest.h"

#include "engine/data/StoredSettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Builder.h"
#include "foundation/platform/ReceivedParameter.h"
#include "foundation/platform/WebviewSchedule.h"
#include "foundation/sound/SoundManager.h"
#include "support/SoundLog.h"
#include "support/Tone.h"

namespace Lumbra {
namespace {

class WebviewTest : public ShellTest {
protected:
    WebviewTest() { LogIn(); }

    // Playback needs a real file as well as the catalog entry, so a three-second tone is encoded
    // to MP3. The "1" of its file name is the number that a page sends as bgm=1.
    void AddMusic()
    {
        constexpr char kMusic[] = "/client_files/sound/Android/bgm/1.mp3";
        AddFile(kMusic, Tone{.length = 3s}.Mp3());
        SoundManager::Instance().RegisterCatalog({{.source = kMusic}});
    }

    // Members are built before the constructor's body runs, so the log exists before LogIn does.
    SoundLog sounds;
};

TEST_F(WebviewTest, EachStartUsesUpOneScheduledPage)
{
    // Both pages are scheduled before a frame runs. The address comes up first although it was
    // scheduled second, the HTML waits for the next start, and a third start finds nothing left
    // and loads the home page.
    OpenWebview(WebviewVisitSceduleHtml{"<p>勝利</p>", "http://base/"});
    OpenWebview("http://next/");
    Step(2);
    EXPECT_EQ(webView.loads.back(), "http://next/");

    Open(ESceneNames::Webview);
    EXPECT_EQ(webView.html, "<p>勝利</p>");
    EXPECT_EQ(webView.loads.back(), "http://base/");

    Open(ESceneNames::Webview);
    EXPECT_EQ(webView.loads.back(), "http://game.test/?rtime=-1");
}

TEST_F(WebviewTest, TheHomeScreenLetsGoOfTheLettersOfTheSceneBeforeIt)
{
    Scenes::Register(
        "Battle", [](Object& root) { Builder(root).Canvas("Canvas").Label("A", Top(40), "兵糧"); });
    Scenes::Load("Battle");
    Step(2);
    ASSERT_EQ(Service<Renderer>().Draw().Calls().size(), 1U);
    // A weak pointer, since a shared one would itself keep the texture alive and the test could
    // never pass. The single draw call checked above guarantees that call 0 is the label's.
    const std::weak_ptr<const Texture> page =
        Service<Renderer>().LastFrame().Calls().at(0).state.texture;

    Open(ESceneNames::Webview);
    // As the window does each frame, which lets go of the battle's last picture.
    Service<Renderer>().Draw();
    EXPECT_TRUE(page.expired());
}

TEST_F(WebviewTest, OnlyTheGameServersReloginPageAndAnUpdateLogInAgain)
{
    // The address has to match in scheme, host and path. A query spoils the match, while a slash
    // at the end does not.
    const std::pair<const char*, bool> pages[] = {
        {"http://game.test/login/relogin?x", false}, {"https://game.test/login/relogin", false},
        {"http://other.test/login/relogin", false},  {"http://game.test/login/relogin", true},
        {"http://game.test/login/relogin/", true},
    };
    for (const auto& [url, logsIn] : pages) {
        webView.Navigate(url);
        Step();
        EXPECT_EQ(Scenes::Current() == "Login", logsIn) << url;
        // Brings the web view back after a login, so that the next address is again followed from
        // there.
        ASSERT_TRUE(Reaches("Webview"));
    }
    Send("updateresources");
    EXPECT_EQ(Scenes::Current(), "Login");
}

TEST_F(WebviewTest, ARuleBattleOpensTheGuildSceneWithThePagesArguments)
{
    InstallBattle();
    // Without a scene name the message does nothing and the page stays.
    Send("trasitionscene?id=7");
    EXPECT_TRUE(webView.visible);

    // Sent without a frame between them, so both wait when the game next listens. The first one
    // wins and "Title" is dropped.
    webView.Send("trasitionscene?scene_name=pvn_battle&id=7");
    Send("trasitionscene?scene_name=Title");
    EXPECT_FALSE(webView.isOpen);
    ASSERT_TRUE(Reaches("GVG"));
    EXPECT_EQ(GlobalDefine::battle_type(), "pvn_api");
    // The arguments stay as the page sent them: the scene that opens is "GVG", but scene_name
    // still reads "pvn_battle".
    EXPECT_EQ(ReceivedParameter::Find().Get("scene_name"), "pvn_battle");
    EXPECT_EQ(ReceivedParameter::Find().GetInt("id"), 7);
}

TEST_F(WebviewTest, AScenesMessageSaidTwiceBeforeItIsHeardOpensTheSceneOnce)
{
    InstallBattle();
    int opened = 0;
    // Takes the place of the empty scene from InstallBattle, to count how often it is built.
    Scenes::RegisterBundled("GVG", [&opened](Object&) { ++opened; });
    webView.Send("trasitionscene?scene_name=GVG&id=7");
    webView.Send("trasitionscene?scene_name=GVG&id=7");
    ASSERT_TRUE(Reaches("GVG"));
    // Leaves time for a second opening, which would raise the count to 2.
    RunFor(1s);
    EXPECT_EQ(opened, 1);
}

TEST_F(WebviewTest, ASceneThatCannotBeOpenedBringsThePageBack)
{
    InstallBattle();
    for (const auto& [scene, error] :
         {std::pair{"Nowhere", "nowhere"}, {"../Android/gvg", "refused"}, {"Omikuji", "Omikuji"}}) {
        Send(std::string("trasitionscene?scene_name=") + scene);
        RunFor(1s);
        EXPECT_TRUE(webView.visible) << scene;
        EXPECT_TRUE(TakeError(error)) << scene;
    }
}

TEST_F(WebviewTest, PageSettingsAreStoredAndReadBackEscaped)
{
    // The value decodes to "あ'", which exercises both a character outside ASCII and a quote that
    // could end a script string early.
    Send("writeprefs?a=%E3%81%82'");
    Send("writeprefs");
    Send("readprefs");
    // The second key decodes to `");alert(1)`, which was never stored and so reads as empty text.
    // The repeated "a" is reported once.
    Send("readprefs?keys=a,%22)%3Balert(1),a");

    EXPECT_EQ(Service<StoredSettings>().GetString("webview.a"), "あ'");
    // Four messages give three scripts, because a readprefs without keys gets no reply.
    EXPECT_EQ(
        webView.scripts,
        (Texts{"window.jQuery && jQuery(document).trigger('writeprefs', { 'result': true });",
               "window.jQuery && jQuery(document).trigger('writeprefs', { 'result': false });",
               "window.jQuery && jQuery(document).trigger('readprefs', "
               R"js({"a":"\u3042\u0027","\");alert(1)":""});)js"}));
}

TEST_F(WebviewTest, PlaysTheFirstSoundThatAMessageNames)
{
    // The music number comes before the effect, and "007" is read as 7. "bgm=x" is no number, so
    // effect 5 plays instead. The remaining silent ones name no number at all or, as "playsound"
    // does, differ from the command in case.
    for (const char* command : {"playSound?bgm=007&se=4", "playSound?bgm=x&se=5", "playSound?se=x",
                                "playVoice?file=201", "playVoice?file=../x", "playsound?se=6"}) {
        Send(command);
    }
    EXPECT_EQ(sounds.names, (Texts{"7", "5", "201"}));
}

TEST_F(WebviewTest, MinusOneStopsTheMusic)
{
    AddMusic();
    const SoundManager& sound = SoundManager::Instance();

    Send("playSound?bgm=1");
    // The music does not start within the frame of the message, so the stop has to wait until
    // there is something to stop.
    ASSERT_TRUE(RunUntil([&] { return !sound.PlayingBackBGM().empty(); }, 1s));
    Send("playSound?bgm=-1");
    Step();
    EXPECT_TRUE(sound.PlayingBackBGM().empty());
}

TEST_F(WebviewTest, ThePageSwitchesSoundOffForGood)
{
    // A value that is no number leaves its setting as it was, so voice stays at 1.
    Send("soundsettings?se=0&voice=junk");
    Send("synchronizesoundconfig");
    EXPECT_TRUE(Contains(webView.scripts.back(), R"({"bgm":1,"se":0,"voice":1})"));

    // Goes through the login again to show that the setting outlives the scene. The effect then
    // stays silent while the voice is still heard.
    LogIn();
    Send("playSound?se=4");
    Send("playVoice?file=201");
    EXPECT_EQ(sounds.names, Texts{"201"});
}

TEST_F(WebviewTest, AMovieTakesThePagesPlaceAndThenRedirects)
{
    const std::string movie = AddFile("client_files/movie/ending.mp4");
    Send("playMovie?file=ending.mp4&redirect_path=//after");
    EXPECT_FALSE(webView.visible);
    EXPECT_EQ(movies.played.at(0).source, movie);
    EXPECT_EQ(movies.played.at(0).controlMode, MovieControlMode::Hidden);

    movies.Finish();
    // The page stays away for about a second after the movie: still hidden at 0.9 s, back by 1.2
    // s.
    RunFor(0.9s);
    EXPECT_FALSE(webView.visible);
    RunFor(0.3s);
    EXPECT_TRUE(webView.visible);
    EXPECT_EQ(webView.loads.back(), "http://game.test/after");
    EXPECT_FALSE(Find("MoviePlayer - ending.mp4"));
}

TEST_F(WebviewTest, TheMusicIsNotHeardUnderAMovieOrWhileThePagePausesIt)
{
    audio.sampleRate = 44100;
    // Lets a tenth of a second pass before it records, so that sound from before the change is not
    // counted. Five calls take one second, well within the three-second tone, so silence cannot
    // mean that the track ran out.
    const auto isHeard = [&] {
        RunFor(0.1s);
        audio.heard.clear();
        RunFor(0.1s);
        return std::ranges::any_of(audio.heard, [](AudioFrame frame) { return frame.left != 0; });
    };
    AddMusic();
    Send("playSound?bgm=1");
    EXPECT_TRUE(isHeard());
    Send("pauseBGMPlayer");
    EXPECT_FALSE(isHeard());
    Send("startBGMPlayer");
    EXPECT_TRUE(isHeard());

    Send("playMovie?file=op.mp4");
    EXPECT_FALSE(isHeard());
    movies.Finish();
    EXPECT_TRUE(isHeard());
}

TEST_F(WebviewTest, AMovieComesOnlyFromTheGamesFoldersOrHosts)
{
    GlobalDefine::OverwriteDomain("served.test:81", "relay.test", "identity.test");
    GlobalDefine::SetResourceDownloadDomain("downloads.test");
    // The file really exists, so a refusal cannot be put down to a missing file.
    ASSERT_TRUE(FileManager::WriteBinary(dataFolder.Path() + "/secret.mp4", "x"));
    // Tries paths that climb out of the movie folders, other schemes, foreign hosts that merely
    // contain an accepted name, and characters that change where a host ends once decoded. "%5C"
    // becomes a backslash and "%23" a "#".
    for (const char* arguments :
         {"", "path=../secret.mp4", "path=/etc/passwd", "path=file:///etc/passwd",
          "path=MovieMp4/../manifest.json", "file=../../../secret.mp4",
          "path=https://elsewhere.test/a.mp4", "path=http://game.test.elsewhere.test/a.mp4",
          "path=https://game.test@elsewhere.test/a.mp4",
          "path=https://elsewhere.test%5C@game.test/", "path=ftp://game.test/a.mp4",
          "path=https://",
          // A player reads what stands before an "@" as a user, wherever a check ends the host.
          "path=http://game.test%5C@elsewhere.test:81/a.mp4",
          "path=http://game.test%23@elsewhere.test:81/a.mp4", "path=http://player@game.test/a.mp4",
          "path=http://game.test/a.mp4%5C", "path=http://game.test/a.mp4%23start"}) {
        Send(std::string("playMovie?") + arguments);
        EXPECT_TRUE(TakeError("Invalid movie path or file.")) << arguments;
        // A refusal must come before anything changes: the page is still shown and no movie has
        // started.
        EXPECT_TRUE(webView.visible && movies.played.empty()) << arguments;
    }

    const std::string downloaded = AddFile("client_files/movie/a.mp4");
    // Pairs what the page asks for with what the player gets. A downloaded file is found by either
    // argument, and one that was not downloaded comes from the built-in folder. In an address the
    // scheme and host turn to lower case, while port, path and query survive.
    const std::pair<std::string, std::string> accepted[] = {
        {"file=/movie/a.mp4", downloaded},
        {"path=/client_files/movie/a.mp4", downloaded},
        {"file=op.mp4", "MovieMp4/op.mp4"},
        {"path=https://game.test/a.mp4", "https://game.test/a.mp4"},
        {"path=http://LOOKUP.test:8080/a.mp4", "http://lookup.test:8080/a.mp4"},
        {"path=HTTPS://Game.Test/a.mp4?v=2", "https://game.test/a.mp4?v=2"},
        {"path=http://game.test/%E5%8B%95%E7%94%BB%20a.mp4",
         "http://game.test/%E5%8B%95%E7%94%BB%20a.mp4"},
        // Whatever reads it ends the host at the "/" before anything else.
        {"path=http://game.test%3F@elsewhere.test/a.mp4",
         "http://game.test/?@elsewhere.test/a.mp4"},
        {"path=https://served.test/a.mp4", "https://served.test/a.mp4"},
        {"path=http://downloads.test/movie/a.mp4", "http://downloads.test/movie/a.mp4"},
    };
    for (const auto& [arguments, source] : accepted) {
        Send("playMovie?" + arguments);
        EXPECT_EQ(movies.played.back().source, source);
    }
}

TEST_F(WebviewTest, WithTheMusicOffAMoviePlaysItsSilentVariantIfItHasOne)
{
    const std::string loud = AddFile("client_files/movie/a.mp4");
    Send("soundsettings?bgm=0");
    Send("synchronizesoundconfig");
    Send("playMovie?file=a.mp4");
    EXPECT_EQ(movies.played.back().source, loud);
    EXPECT_TRUE(TakeError("not found nosound data"));

    // The variant's name puts "_nosound" before the extension. It is looked for at each play, so
    // adding the file now is enough.
    const std::string silent = AddFile("client_files/movie/a_nosound.mp4");
    Send("playMovie?file=a.mp4");
    EXPECT_EQ(movies.played.back().source, silent);
}

TEST_F(WebviewTest, ClearingTheCacheKeepsTheSettingsAndEndsTheApp)
{
    StoredSettings& settings = Service<StoredSettings>();
    settings.SetString("resourcelist_timestamp", "5");
    settings.SetString("webview.a", "kept");
    const std::string file = AddFile("client_files/a.png");

    Send("clearcachecancelled");
    alerts.Answer("OK");
    Send("clearcachedata");
    EXPECT_FALSE(FileManager::IsFileExists(file));
    EXPECT_FALSE(settings.Has("resourcelist_timestamp"));
    EXPECT_TRUE(settings.Has("webview.a"));
    // The files are already gone here, but the app ends only once the alert is answered.
    EXPECT_FALSE(world->IsQuitRequested());

    alerts.Answer("アプリ終了");
    Step(2);
    EXPECT_TRUE(world->IsQuitRequested());
}

TEST_F(WebviewTest, ReachesTheDevice)
{
    Send("vibrate");
    EXPECT_EQ(device.vibrations, 1);

    // Without a token nothing is tracked, so the next two messages make the two events. A price
    // that is no number still tracks its event, but without revenue.
    Send("sendAdjustEvent?price=1");
    Send("sendAdjustEvent?token=a&price=120&cpn=c");
    Send("sendAdjustEvent?token=b&price=free");
    ASSERT_EQ(device.trackedEvents.size(), 2U);
    EXPECT_EQ(device.trackedEvents[0].revenue.value().amount, 120);
    EXPECT_EQ(device.trackedEvents[0].partnerParameters, (TextPairs{{"cpn", "c"}}));
    EXPECT_FALSE(device.trackedEvents[1].revenue);

    EXPECT_EQ(webView.schemes, Texts{"outside"});
    webView.SendUrl("outside://share?text=A");
    Send("unknown");
    EXPECT_EQ(device.openedUrls, Texts{"outside://share?text=A"});
}

} // namespace
} // namespace Lumbra
