#pragma once

#include "engine/ports/DevicePort.h"

/// The desktop as a device. It has no vibration, store, event tracking or other apps to ask for.
class QtDevice : public DevicePort {
public:
    explicit QtDevice(std::string launchUrl);

    const DeviceInfo& Info() const override { return info_; }
    MemoryState Memory() const override;
    bool IsNetworkConnected() const override;
    bool IsAppInstalled(const std::string&) const override { return false; }

    void SetClipboard(const std::string& text) override;
    void SetSleepDisabled(bool) override {}
    void OpenUrl(const std::string& url) override;
    void Vibrate() override {}
    void RequestReview() override {}
    void Track(const TrackedEvent&) override {}

private:
    DeviceInfo info_;
};
