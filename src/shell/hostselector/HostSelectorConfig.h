#pragma once

#include "foundation/net/QuarnMsgPackDataAPI.h"
#include "foundation/platform/ConfigManager.h"

namespace Orvell::DebugUtilities {

/// The game servers of one environment.
struct HostGroup {
    std::string name;
    std::vector<std::string> hosts;
};

/// How the host selector gets its list.
class IHostSelectorConfig {
public:
    using GroupsHandler = std::function<void(const std::vector<HostGroup>&)>;
    using Protocol = std::shared_ptr<const Http::AbstractQuarnMsgPackProtocol>;

    virtual ~IHostSelectorConfig() = default;

    /// The request for the list, not yet registered.
    virtual Http::APIRequest& GetDebugHostGroupListAPI(const std::string& url,
                                                       GroupsHandler onGroups,
                                                       Http::APIRequest::ErrorHandler onError,
                                                       Protocol protocol) const = 0;
};

using HostSelectorConfigManager = Common::ConfigManager<IHostSelectorConfig>;

/// Asks in the enciphered MessagePack envelope.
class HostSelectorConfigDefault : public IHostSelectorConfig {
public:
    Http::APIRequest& GetDebugHostGroupListAPI(const std::string& url, GroupsHandler onGroups,
                                               Http::APIRequest::ErrorHandler onError,
                                               Protocol protocol) const override;
};

} // namespace Orvell::DebugUtilities

namespace Lumbra {

/// Asks for plain JSON, as the game's own list server speaks it.
class HostSelectorConfig : public Orvell::DebugUtilities::IHostSelectorConfig {
public:
    Orvell::Http::APIRequest&
    GetDebugHostGroupListAPI(const std::string& url, GroupsHandler onGroups,
                             Orvell::Http::APIRequest::ErrorHandler onError,
                             Protocol protocol) const override;
};

} // namespace Lumbra
