#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

inline namespace Engine {

/// What does not change about the device and the installed app during a run.
struct DeviceInfo {
    std::string model;
    std::string operatingSystem;
    std::string packageName;
    std::string versionName;
    int versionCode = 0;
    std::string buildTime;
    /// Whether the device's current user is a secondary one.
    bool subAccount = false;
    double densityDpi = 0;
    double systemUiHeight = 0;
    /// The URL with which the app was started; empty when there is none.
    std::string launchUrl;
};

/// Memory and storage, in bytes.
struct MemoryState {
    std::int64_t usedByApp = 0;
    std::int64_t system = 0;
    std::int64_t freeStorage = 0;
};

/// One report to the event-tracking service.
struct TrackedEvent {
    struct Revenue {
        int amount = 0;
        std::string currency;
    };

    std::string token;
    std::optional<Revenue> revenue;
    std::vector<std::pair<std::string, std::string>> partnerParameters;
};

/// The services of the machine that the game runs on.
class DevicePort {
public:
    virtual ~DevicePort() = default;

    virtual const DeviceInfo& Info() const = 0;
    virtual MemoryState Memory() const = 0;
    virtual bool IsNetworkConnected() const = 0;
    virtual bool IsAppInstalled(const std::string& packageName) const = 0;

    virtual void SetClipboard(const std::string& text) = 0;
    /// Keeps the screen from dimming; false restores the system's own setting.
    virtual void SetSleepDisabled(bool disabled) = 0;
    /// Hands the URL to the program that the system has for it.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Vibrate() = 0;
    virtual void RequestReview() = 0;
    virtual void Track(const TrackedEvent& event) = 0;
};

} // namespace Engine
