/*
 * Carries out commands that the web page sends as messages. RunPageCommand looks up the message's
 * path in a table and runs the handler with a Call, which reads arguments and can send an answer
 * back to the page. What the table doesn't know is tried as a sound settings question and then as
 * a link for the device to open. Handlers keep no state of their own; they work on shared services
 * such as the sound manager, the history and the stored settings.
 */
#include "shell/webview/PageCommands.h"

#include "engine/data/StoredSettings.h"
#include "engine/data/Text.h"
#include "engine/host/WebView.h"
#include "engine/ports/DevicePort.h"
#include "engine/scene/World.h"
#include "foundation/content/ResourceManageOperator.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/platform/NativeDialogManager.h"
#include "foundation/platform/WebViewPlugin.h"
#include "foundation/sound/SoundConfig.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/ReviewManager.h"
#include "foundation/util/StringUtil.h"
#include "shell/history/HistoryManager.h"
#include "shell/login/LoginDataStore.h"

#include <algorithm>

namespace Lumbra {
namespace {

// Keeps the page's keys apart from the program's own: the page's "volume" is stored as
// "webview.volume".
constexpr char kPageSettingPrefix[] = "webview.";
// The two constants share a value but belong to different arguments: this one to "bgm", the next
// to "loop".
constexpr int kStopMusic = -1;
constexpr int kLoopForever = -1;

/// One message, and the page that sent it.
struct Call {
    // Both members are references, so a Call must not be kept beyond the handler's run.
    const PageMessage& message;
    WebView& page;

    std::optional<std::string> Text(std::string_view name) const { return message.Find(name); }
    std::optional<int> Integer(std::string_view name) const
    {
        // A missing argument is parsed as an empty text, so callers needn't tell it from an
        // unreadable number.
        return ParseInt(Text(name).value_or(""));
    }
    /// Raises the event that is named like the message.
    void Answer(std::string_view data) const
    {
        page.Evaluate(WebViewPlugin::TriggerScript(message.path, data));
    }
};

void AddHistory(const Call& call)
{
    if (const auto url = call.Text("url")) {
        HistoryManager::Instance().PushWebviewHistory(*url);
    }
}

void PlayMusic(int number, bool loop)
{
    SoundManager& sound = SoundManager::Instance();
    if (number == kStopMusic && !sound.LastPlayedBackNameOfBGM().empty()) {
        sound.StopBGM(sound.LastPlayedBackNameOfBGM());
    } else {
        sound.PlayBGM(std::to_string(number), loop);
    }
}

void PlaySound(const Call& call)
{
    // The first argument that fits decides: "bgm" goes before "se", and "se" before "event".
    if (const auto music = call.Integer("bgm")) {
        // Music loops if "loop" is missing or -1; with a "loop" of 0 it plays once.
        PlayMusic(*music, !call.Text("loop") || call.Integer("loop") == kLoopForever);
    } else if (const auto effect = call.Integer("se")) {
        SoundManager::Instance().PlaySE(std::to_string(*effect));
    } else if (call.Text("event") == "menu_opened") {
        SoundManager::Instance().MuffleBGM();
    } else if (call.Text("event") == "menu_closed") {
        SoundManager::Instance().DetachLowPassFilter();
    }
}

void PlayVoice(const Call& call)
{
    if (const auto voice = call.Integer("file")) {
        SoundManager::Instance().PlayVoice(std::to_string(*voice));
    }
}

// The settings are synchronized even if no music has been played. Pausing and resuming need a
// name, so they are skipped then.
void SetMusicPaused(bool paused)
{
    SoundConfig::Instance().SynchronizeSettings();
    SoundManager& sound = SoundManager::Instance();
    const std::string music = sound.LastPlayedBackNameOfBGM();
    if (music.empty()) {
        return;
    }
    if (paused) {
        sound.PauseBGM(music);
    } else {
        sound.ResumeBGM(music);
    }
}

// The timestamp goes together with the files it belongs to. The dialog's button then quits the
// program, as its text asks for a restart.
void clearCacheData(const Call&)
{
    LoginDataStore::ClearSavedResourcesTimestamp();
    ResourceManageOperator::RemoveAllResources();
    NativeDialogManager::Instance().CreateAlert(
        "キャッシュ削除完了", "キャッシュファイルを\n削除しました。\nアプリを再起動してください。",
        "アプリ終了", [] { World::Current().RequestQuit(); });
}

void clearCacheCancelled(const Call&)
{
    NativeDialogManager::Instance().CreateAlert(
        "", "キャッシュファイル削除を\nキャンセルしました。", "OK");
}

// For the keys "a,b" it reads "webview.a" and "webview.b" and answers with one object whose
// members are "a" and "b", without the prefix. If "keys" is missing, no answer is sent.
void ReadPrefs(const Call& call)
{
    const auto keys = call.Text("keys");
    if (!keys) {
        return;
    }
    JsonObject values;
    for (const std::string& key : Split(*keys, ",")) {
        const std::string value = Service<StoredSettings>().GetString(kPageSettingPrefix + key);
        // The value is already escaped, so it is put between quotes as raw JSON; setting it as a
        // plain text would escape it a second time.
        values.Set(key, JsonValue::Raw('"' + StringUtil::UnicodeEscape(value) + '"'));
    }
    call.Answer(values.ToString());
}

// Takes every argument of the message as a key and its value. The answer is { 'result': true }, or
// false if there were no arguments.
void WritePrefs(const Call& call)
{
    for (const auto& [key, value] : call.message.arguments) {
        Service<StoredSettings>().SetString(kPageSettingPrefix + key, value);
    }
    call.Answer(fmt::format("{{ 'result': {} }}", !call.message.arguments.empty()));
}

// An event without a token is dropped. A price of 120 becomes a revenue of 120 JPY, while a
// missing, unreadable, zero or negative price leaves the revenue out.
void TrackEvent(const Call& call)
{
    TrackedEvent event{.token = call.Text("token").value_or("")};
    if (event.token.empty()) {
        return;
    }
    if (const int price = call.Integer("price").value_or(0); price > 0) {
        event.revenue = TrackedEvent::Revenue{price, "JPY"};
    }
    // Passed on under the same names, and left out if the page didn't send them.
    for (const char* name : {"pid", "cpn"}) {
        if (const auto value = call.Text(name)) {
            event.partnerParameters.emplace_back(name, *value);
        }
    }
    Port<DevicePort>().Track(event);
}

struct Command {
    std::string_view path;
    void (*run)(const Call&);
};

// Paths are compared exactly, including upper and lower case, and the first match wins. The
// lambdas capture nothing, so they convert to the plain function pointers that the table holds.
constexpr Command kCommands[] = {
    {"addhistory", AddHistory},
    {"historyback", [](const Call&) { HistoryManager::Instance().HistoryBack(); }},
    {"playSound", PlaySound},
    {"playVoice", PlayVoice},
    {"startBGMPlayer", [](const Call&) { SetMusicPaused(false); }},
    {"pauseBGMPlayer", [](const Call&) { SetMusicPaused(true); }},
    {"clearcachedata", clearCacheData},
    {"clearcachecancelled", clearCacheCancelled},
    {"synchronizesoundconfig", [](const Call&) { SoundConfig::Instance().SynchronizeSettings(); }},
    {"vibrate", [](const Call&) { Port<DevicePort>().Vibrate(); }},
    {"readprefs", ReadPrefs},
    {"writeprefs", WritePrefs},
    {"sendAdjustEvent", TrackEvent},
    {"requestreview", [](const Call&) { ReviewManager::RequestReview(); }},
};

} // namespace

void RunPageCommand(const PageMessage& message, WebView& page)
{
    const Command* command = std::ranges::find(kCommands, message.path, &Command::path);
    if (command != std::end(kCommands)) {
        command->run({message, page});
    } else if (const auto answer = WebViewPlugin::AnswerSoundSettings(message)) {
        // Tried after the table, so a command there takes precedence over a sound settings
        // question with the same path.
        page.Evaluate(*answer);
    } else if (std::ranges::count(GlobalDefine::UrlSchemesToOpen(), message.scheme) > 0) {
        WebViewPlugin::HideLoadingIndicator();
        // The device gets the whole message as it was received, not just its path.
        Port<DevicePort>().OpenUrl(message.rawMessage);
    }
}

} // namespace Lumbra
