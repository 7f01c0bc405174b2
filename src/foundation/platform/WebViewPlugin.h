#pragma once

#include <optional>
#include <string>
#include <string_view>

inline namespace Engine {
struct PageMessage;
}

/// The game's additions to the browser: the session cookie and the sound switches that pages own.
namespace WebViewPlugin {

/// What the login tells the browser.
struct Settings {
    std::string topUrl;
    std::string topSecureUrl;
    std::string domain;
    bool debugMode = false;
    bool softwareLayer = false;
    std::string uuid;
    std::string notifications;
};

void InitPlugin(Settings settings);
/// Sends the session cookie with every later load from the top URL's host, and from no other.
/// Does nothing before `InitPlugin`.
void SetSessionId(const std::string& sessionId);
void HideLoadingIndicator();

/// The switch of "bgm", "se" or "voice": 1 (also at first) or 0.
int GetSoundSettings(std::string_view kind);
/// Takes the page message `soundsettings[?bgm=0|1&se=0|1&voice=0|1]`: stores the given switches and
/// returns the script that tells the page all three. Nothing for any other message.
std::optional<std::string> AnswerSoundSettings(const PageMessage& message);

/// The script that raises an event in the page; `data` is a script expression.
std::string TriggerScript(std::string_view event, std::string_view data);

} // namespace WebViewPlugin
