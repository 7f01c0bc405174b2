#pragma once

#include "engine/core/Result.h"
#include "foundation/defines/ResourceInfo.h"
#include "foundation/platform/SingletonComponent.h"
#include "shell/login/NoHistoryInfo.h"

namespace Lumbra {

/// What the last login answer said, and the time stamp of the resource list last taken over.
class LoginDataStore : public Orvell::Common::SingletonComponent<LoginDataStore> {
public:
    static constexpr char RESOURCES_TIMESTAMP_PREF_NAME[] = "resourcelist_timestamp";

    /// Fills the store from a login answer. One that lacks what the game needs changes nothing.
    Result<> SetupLoginData(std::string_view answerText);

    bool IsKeptOutOfHistory(std::string_view url) const;

    /// Whether the answer's resource list is newer than the one last taken over.
    bool IsNeedUpdateResources() const;
    /// -1 when none is saved, and 0 when the saved text is not a number.
    static double GetSavedResourcesTimestamp();
    void UpdateSavedResourcesTimestamp() const;
    static void ClearSavedResourcesTimestamp();

    /// True from the first stored answer on.
    bool IsLogined = false;
    std::vector<Structure::ResourceInfo> ResourceInfoes;
    std::vector<Structure::NoHistoryInfo> NoHistoryInfoes;
    /// A JSON array, for the browser. An answer without one leaves the earlier text.
    std::string NotificationInfoes;
    bool IsHardwareAcceleration = false;

private:
    double resourcesTimestamp = 0;
};

} // namespace Lumbra
