#include "foundation/platform/WebViewPlugin.h"

#include "engine/core/Services.h"
#include "engine/data/StoredSettings.h"
#include "engine/host/PageMessage.h"
#include "engine/ports/WebViewPort.h"

#include <fmt/core.h>

namespace {

std::string SoundSettingKey(std::string_view kind)
{
    return fmt::format("sound-config-{}", kind);
}

} // namespace

void WebViewPlugin::InitPlugin(Settings settings)
{
    Service<Settings>() = std::move(settings);
}

void WebViewPlugin::SetSessionId(const std::string& sessionId)
{
    const Settings& settings = Service<Settings>();
    if (!settings.domain.empty()) {
        Port<WebViewPort>().SetCookie(settings.topUrl, "PHPSESSID", sessionId);
    }
}

void WebViewPlugin::HideLoadingIndicator()
{
    Port<WebViewPort>().HideLoadingIndicator();
}

int WebViewPlugin::GetSoundSettings(std::string_view kind)
{
    return Service<StoredSettings>().GetInt(SoundSettingKey(kind), 1) != 0 ? 1 : 0;
}

std::optional<std::string> WebViewPlugin::AnswerSoundSettings(const PageMessage& message)
{
    if (message.path != "soundsettings") {
        return std::nullopt;
    }
    JsonObject switches;
    for (const char* kind : {"bgm", "se", "voice"}) {
        if (const auto value = message.Find(kind); value == "0" || value == "1") {
            Service<StoredSettings>().SetInt(SoundSettingKey(kind), value == "1" ? 1 : 0);
        }
        switches.Set(kind, GetSoundSettings(kind));
    }
    return TriggerScript(message.path, switches.ToString());
}

std::string WebViewPlugin::TriggerScript(std::string_view event, std::string_view data)
{
    return fmt::format("window.jQuery && jQuery(document).trigger('{}', {});", event, data);
}
