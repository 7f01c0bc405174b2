#include "shell/hostselector/HostSelectorConfig.h"

#include "foundation/net/JsonAPI.h"

using namespace Orvell::DebugUtilities;
using Orvell::Http::APIRequest;

namespace {

/// The two servers differ only in the key of a group's name.
APIRequest::ResultHandler GroupsReader(const char* nameKey,
                                       IHostSelectorConfig::GroupsHandler onGroups)
{
    return [nameKey, onGroups = std::move(onGroups)](const JsonValue& answer) {
        std::vector<HostGroup> groups;
        for (const JsonObject& group : answer.AsArray().Objects()) {
            groups.push_back({group.GetString(nameKey), group.GetArray("hosts").Strings()});
        }
        onGroups(groups);
    };
}

} // namespace

APIRequest& HostSelectorConfigDefault::GetDebugHostGroupListAPI(const std::string& url,
                                                                GroupsHandler onGroups,
                                                                APIRequest::ErrorHandler onError,
                                                                Protocol protocol) const
{
    return Http::QuarnMsgPackDataAPI::CreateConnection(
        url, GroupsReader("env", std::move(onGroups)), std::move(onError), std::move(protocol));
}

APIRequest& Lumbra::HostSelectorConfig::GetDebugHostGroupListAPI(const std::string& url,
                                                                 GroupsHandler onGroups,
                                                                 APIRequest::ErrorHandler onError,
                                                                 Protocol) const
{
    return JsonAPI::CreateConnection(url, GroupsReader("group_name", std::move(onGroups)),
                                     std::move(onError));
}
