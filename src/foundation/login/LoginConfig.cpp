#include "foundation/login/LoginConfig.h"

#include "engine/host/Configuration.h"
#include "foundation/login/LoginManager.h"

namespace Orvell::Login {

std::string LoginDefaultConfig::GetConsumerKey() const
{
    return Service<Configuration>().oauth.consumerKey;
}
std::string LoginDefaultConfig::GetConsumerSecret() const
{
    return Service<Configuration>().oauth.consumerSecret;
}
std::string LoginDefaultConfig::GetToken() const
{
    return Service<Configuration>().oauth.token;
}
std::string LoginDefaultConfig::GetTokenSecret() const
{
    return Service<Configuration>().oauth.tokenSecret;
}

std::shared_ptr<Http::IProtocol> LoginDefaultConfig::GetLoginProtocol() const
{
    return std::make_shared<QuarnMsgPackProtocolDefatult>();
}

std::optional<std::string> QuarnMsgPackProtocolDefatult::GetRequestContainerUuid() const
{
    const auto& identity = NativeInterfaces::QuarnelIdentifierManager::Instance();
    return identity.HasUUID() ? std::optional(identity.GetUUID()) : std::nullopt;
}

std::optional<std::string> QuarnMsgPackProtocolDefatult::GetRequestContainerSessionId() const
{
    return LoginManager::HasSessionId() ? std::optional(LoginManager::GetSessionId())
                                        : std::nullopt;
}

} // namespace Orvell::Login
