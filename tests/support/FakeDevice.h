/*
 * Answers queries from public fields that a test can set at any time, and turns requests into
 * changes to other fields that the test reads back. Nothing is reset between calls, so records
 * build up for the life of the object.
 */
#pragma once

#include "engine/ports/DevicePort.h"

#include <algorithm>

/// A device that records what is asked of it.
class FakeDevice : public DevicePort {
public:
    DeviceInfo info{
        .model = "TestModel",
        .operatingSystem = "TestOS 1",
        .packageName = "lumbra.test",
        .versionName = "1.2.3",
        .versionCode = 123,
        .buildTime = "2026-01-01T00:00:00Z",
        .subAccount = false,
        .densityDpi = 160,
        .systemUiHeight = 24,
        .launchUrl = "",
    };
    MemoryState memory;
    bool networkConnected = true;
    std::vector<std::string> installedApps;

    std::string clipboard;
    bool sleepDisabled = false;
    std::vector<std::string> openedUrls;
    int vibrations = 0;
    int reviewRequests = 0;
    std::vector<TrackedEvent> trackedEvents;

    // Hands out the field itself, so a caller that keeps the reference sees later edits to info;
    // Memory() returns a copy.
    const DeviceInfo& Info() const override { return info; }
    MemoryState Memory() const override { return memory; }
    bool IsNetworkConnected() const override { return networkConnected; }
    bool IsAppInstalled(const std::string& packageName) const override
    {
        // Names must match exactly, including case.
        return std::ranges::count(installedApps, packageName) > 0;
    }

    // Clipboard and sleep keep just the latest value; URLs and events keep every call in order,
    // repeats included.
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void SetSleepDisabled(bool disabled) override { sleepDisabled = disabled; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Vibrate() override { ++vibrations; }
    void RequestReview() override { ++reviewRequests; }
    void Track(const TrackedEvent& event) override { trackedEvents.push_back(event); }
};
