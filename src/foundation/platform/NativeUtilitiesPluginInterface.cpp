#include "foundation/platform/NativeUtilitiesPluginInterface.h"

#include "engine/core/Services.h"
#include "engine/ports/AlertPort.h"
#include "engine/ports/DevicePort.h"
#include "engine/scene/Object.h"

#include <map>

namespace Orvell::NativeInterfaces::NativeUtilitiesPluginInterface {
namespace {

constexpr char kNegativeAnswer[] = "showAlertNegative";

DevicePort& Device()
{
    return Port<DevicePort>();
}

/// The open alerts by the objects that wait for their answers.
struct OpenAlerts {
    std::map<std::string, AlertPort::Id, std::less<>> byReceiver;
};

/// The last button is the positive one.
void Show(Alert alert, std::string receiver, std::string receiverMessage)
{
    const std::size_t positive = alert.buttons.size() - 1;
    const AlertPort::Id id = Port<AlertPort>().Show(
        std::move(alert),
        [positive, receiver, name = std::move(receiverMessage)](std::size_t button) {
            Service<OpenAlerts>().byReceiver.erase(receiver);
            SendNamedMessage(receiver, name,
                             button == positive ? kPositiveAnswer : kNegativeAnswer);
        });
    Service<OpenAlerts>().byReceiver[receiver] = id;
}

} // namespace

std::string GetVersionName()
{
    return Device().Info().versionName;
}

int GetVersionCode()
{
    return Device().Info().versionCode;
}

std::string GetApplicationPackageName()
{
    return Device().Info().packageName;
}

std::string GetBuildTime()
{
    return Device().Info().buildTime;
}

bool IsSubAccount()
{
    return Device().Info().subAccount;
}

bool IsAppInstalled(const std::string& packageName)
{
    return Device().IsAppInstalled(packageName);
}

bool IsNetworkConnected()
{
    return Device().IsNetworkConnected();
}

int GetNetworkStatus()
{
    return IsNetworkConnected() ? 1 : 0;
}

std::int64_t GetUsedMemorySize()
{
    return Device().Memory().usedByApp;
}

std::int64_t GetSystemMemorySize()
{
    return Device().Memory().system;
}

std::int64_t GetFreeStorageSize()
{
    return Device().Memory().freeStorage;
}

void SetClipBoard(const std::string& text)
{
    Device().SetClipboard(text);
}

void SetSleepModeDisabled(bool disabled)
{
    Device().SetSleepDisabled(disabled);
}

void ShowAlert(std::string title, std::string message, std::string button, std::string receiver,
               std::string receiverMessage)
{
    Show({std::move(title), std::move(message), {std::move(button)}}, std::move(receiver),
         std::move(receiverMessage));
}

void ShowAlert(std::string title, std::string message, std::string negativeButton,
               std::string positiveButton, std::string receiver, std::string receiverMessage)
{
    Show({std::move(title),
          std::move(message),
          {std::move(negativeButton), std::move(positiveButton)}},
         std::move(receiver), std::move(receiverMessage));
}

void DismissAlert(std::string_view receiver)
{
    auto& open = Service<OpenAlerts>().byReceiver;
    if (const auto found = open.find(receiver); found != open.end()) {
        const AlertPort::Id id = found->second;
        open.erase(found);
        Port<AlertPort>().Close(id);
    }
}

} // namespace Orvell::NativeInterfaces::NativeUtilitiesPluginInterface
