#pragma once

#include "foundation/net/QuarnMsgPackDataAPI.h"
#include "foundation/platform/ConfigManager.h"

namespace Orvell::Login {

/// The credentials that sign a login, and the protocol that it speaks.
class ILoginConfig {
public:
    virtual ~ILoginConfig() = default;

    virtual std::string GetConsumerKey() const = 0;
    virtual std::string GetConsumerSecret() const = 0;
    virtual std::string GetToken() const = 0;
    virtual std::string GetTokenSecret() const = 0;
    virtual std::shared_ptr<Http::IProtocol> GetLoginProtocol() const = 0;
};

using LoginConfigManager = Common::ConfigManager<ILoginConfig>;

/// The configured credentials, with the MessagePack protocol.
class LoginDefaultConfig : public ILoginConfig {
public:
    std::string GetConsumerKey() const override;
    std::string GetConsumerSecret() const override;
    std::string GetToken() const override;
    std::string GetTokenSecret() const override;
    std::shared_ptr<Http::IProtocol> GetLoginProtocol() const override;
};

/// The MessagePack envelope with this device's id and the current session.
class QuarnMsgPackProtocolDefatult : public Http::AbstractQuarnMsgPackProtocol {
    std::optional<std::string> GetRequestContainerUuid() const override;
    std::optional<std::string> GetRequestContainerSessionId() const override;
};

} // namespace Orvell::Login
