#include "foundation/login/QuarnelIdConfig.h"

#include "engine/host/Configuration.h"
#include "foundation/defines/GlobalDefine.h"

std::string Orvell::NativeInterfaces::AbstractQuarnelIdentifierDefaultConfig::UuidServer() const
{
    return "http://" + Service<Configuration>().identityHost + "/";
}

std::string Lumbra::QuarnelIdConfig::UuidServer() const
{
    return GlobalDefine::GetIdentityServerUrl();
}
