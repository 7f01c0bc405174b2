/*
 * Supplies the cipher key and the user agent that requests carry; the default agent is built from
 * the device's model and operating system, and the game's override returns the one `WWWClient`
 * uses.
 */
#include "foundation/net/APIConfig.h"

#include "engine/host/Configuration.h"
#include "engine/ports/DevicePort.h"
#include "foundation/net/WWWClient.h"

std::string Orvell::Http::APIDefaultConfig::GetCryptKey() const
{
    return Service<Configuration>().cipherKey;
}

std::string Orvell::Http::APIDefaultConfig::GetUserAgent() const
{
    const DeviceInfo& device = Port<DevicePort>().Info();
    return "ClientRequest (" + device.model + " " + device.operatingSystem + ")";
}

std::string Lumbra::LumbraAPIConfig::GetUserAgent() const
{
    return WWWClient::GetUserAgent();
}
