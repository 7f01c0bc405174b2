/*
 * Holds the launch URL, read from the device when the component registers and replaced by each
 * "TriggerOpenURL" message, and cuts from it the parameter that the next login record carries.
 */
#include "shell/login/LaunchSchemeReceiver.h"

#include "engine/data/Text.h"
#include "engine/ports/DevicePort.h"
#include "foundation/defines/GlobalDefine.h"
#include "shell/login/LoginDataStore.h"

namespace Lumbra {

void LaunchSchemeReceiver::TriggerOpenURL(std::string url)
{
    LaunchSceheme = std::move(url);
    if (LoginDataStore::Instance().IsLogined) {
        LoadScene(ESceneNames::Login);
    }
}

std::string LaunchSchemeReceiver::Parameter() const
{
    const std::vector<std::string> pieces = Split(LaunchSceheme, "?");
    return pieces.size() > 1 ? pieces[1] : "";
}

void LaunchSchemeReceiver::RegisterSelf()
{
    SingletonComponent::RegisterSelf();
    LaunchSceheme = Port<DevicePort>().Info().launchUrl;
}

void LaunchSchemeReceiver::OnMessage(const std::string& name, const std::string& text)
{
    if (name == "TriggerOpenURL") {
        TriggerOpenURL(text);
    }
}

} // namespace Lumbra
