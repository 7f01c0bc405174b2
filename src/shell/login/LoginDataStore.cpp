/*
 * Turns the JSON of a login answer into the fields that the login scene, the browser set-up and
 * the history check read, and keeps one value across runs, the time stamp of the resource list
 * last taken over. SetupLoginData fills the fields; IsNeedUpdateResources then weighs the answer's
 * stamp against the saved one. UpdateSavedResourcesTimestamp is left to the caller, to be called
 * once the resources are there.
 */
#include "shell/login/LoginDataStore.h"

#include "engine/data/StoredSettings.h"
#include "engine/data/Text.h"
#include "foundation/defines/GlobalDefine.h"

#include <algorithm>

namespace Lumbra {
namespace {

Structure::ResourceInfo ReadResource(const JsonObject& entry)
{
    return {.source = entry.GetString("source"),
            .size = entry.Get("size").AsNumber(),
            .timestamp = entry.Get("timestamp").AsNumber(),
            .lazyload = entry.GetBoolean("lazyload")};
}

} // namespace

Result<> LoginDataStore::SetupLoginData(std::string_view answerText)
{
    const JsonObject answer = JsonObject::Parse(answerText);
    const JsonArray resources = answer.GetArray("resources");
    const JsonObject patterns = answer.GetObject("nohistorylist");
    // This check stands ahead of the first assignment, so that a rejected answer leaves the data
    // of an earlier login whole.
    if (!resources || !patterns) {
        return Failure{R"(the login answer is not JSON with "resources" and "nohistorylist")"};
    }

    GlobalDefine::SetResourceDownloadDomain(answer.GetString("resource_download_domain"));
    resourcesTimestamp = answer.GetNumber("resource_timestamp");
    // A player can log in again within one run, for instance through a launch URL, and the lists
    // would otherwise grow with each answer.
    ResourceInfoes.clear();
    for (const JsonObject& entry : resources.Objects()) {
        ResourceInfoes.push_back(ReadResource(entry));
    }
    NoHistoryInfoes.clear();
    for (const auto& [pattern, matchType] : patterns) {
        NoHistoryInfoes.emplace_back(pattern, matchType.AsInt());
    }
    if (const JsonArray notifications = answer.GetArray("notifications")) {
        NotificationInfoes = notifications.ToString();
    }
    constexpr char kAcceleration[] = "is_hardware_acceleration";
    // A missing key counts as true, although the field itself starts as false; only a key that is
    // present can switch acceleration off.
    IsHardwareAcceleration = !answer.ContainsKey(kAcceleration) || answer.GetBoolean(kAcceleration);
    IsLogined = true;
    return {};
}

bool LoginDataStore::IsKeptOutOfHistory(std::string_view url) const
{
    return std::ranges::any_of(NoHistoryInfoes, [url](const Structure::NoHistoryInfo& pattern) {
        return pattern.IsMatchPattern(url);
    });
}

bool LoginDataStore::IsNeedUpdateResources() const
{
    // Equal stamps need no update: 1700 saved against 1700 gives false, against 1701 true. With
    // nothing saved the other side is -1, so that even a stamp of 0 counts as newer.
    return resourcesTimestamp > GetSavedResourcesTimestamp();
}

double LoginDataStore::GetSavedResourcesTimestamp()
{
    const StoredSettings& settings = Service<StoredSettings>();
    if (!settings.Has(RESOURCES_TIMESTAMP_PREF_NAME)) {
        return -1;
    }
    return ParseDouble(settings.GetString(RESOURCES_TIMESTAMP_PREF_NAME)).value_or(0);
}

void LoginDataStore::UpdateSavedResourcesTimestamp() const
{
    Service<StoredSettings>().SetString(RESOURCES_TIMESTAMP_PREF_NAME,
                                        NumberText(resourcesTimestamp));
}

void LoginDataStore::ClearSavedResourcesTimestamp()
{
    Service<StoredSettings>().Remove(RESOURCES_TIMESTAMP_PREF_NAME);
}

} // namespace Lumbra
