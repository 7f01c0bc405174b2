#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// What the game asks of the device: its version and package, the machine's state, and alerts.
namespace Orvell::NativeInterfaces::NativeUtilitiesPluginInterface {

/// The argument of an alert's message when its positive or only button closed it.
inline constexpr char kPositiveAnswer[] = "showAlertPositive";

std::string GetVersionName();
int GetVersionCode();
std::string GetApplicationPackageName();
std::string GetBuildTime();
/// Whether the device's current user is a secondary one.
bool IsSubAccount();
bool IsAppInstalled(const std::string& packageName);

bool IsNetworkConnected();
/// 1 with a connection, 0 without.
int GetNetworkStatus();
/// The three sizes are in bytes.
std::int64_t GetUsedMemorySize();
std::int64_t GetSystemMemorySize();
std::int64_t GetFreeStorageSize();

void SetClipBoard(const std::string& text);
void SetSleepModeDisabled(bool disabled);

/// Shows an alert and, when it closes, sends the named message to the named object.
void ShowAlert(std::string title, std::string message, std::string button, std::string receiver,
               std::string receiverMessage);
void ShowAlert(std::string title, std::string message, std::string negativeButton,
               std::string positiveButton, std::string receiver, std::string receiverMessage);
/// Takes the alert that the named object waits for away unanswered: no message comes.
void DismissAlert(std::string_view receiver);

} // namespace Orvell::NativeInterfaces::NativeUtilitiesPluginInterface
