/*
 * Keeps the hosts and battle type of this launch in one shared record and builds every URL from it
 * at the moment of the call. The record starts from the configuration; the domain lookup, the
 * login and a requested scene name then overwrite parts of it. A URL built before such a change
 * keeps the old host, so callers should build it when they need it.
 */
#include "foundation/defines/GlobalDefine.h"

#include "engine/core/Services.h"
#include "engine/data/Text.h"
#include "engine/host/Configuration.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Lumbra {
namespace {

// Indexed by the value of ESceneNames, so order and length must follow that enum. "Omikuji" is in
// both tables, and IsBuiltInScene answers true for it.
constexpr std::array kBuiltInScenes{"Login", "Webview", "HostSelector", "Title", "Omikuji"};
constexpr std::array kBundleScenes{
    "GVG", "PVP", "Omikuji", "GVC", "SingleCampaign", "SingleCampaign_tutorial"};

constexpr char kGuildBattle[] = "gvg";
constexpr char kRuleBattle[] = "pvn_api";

// The hosts are copied from the configuration when this record is created; a later change to the
// configuration does not reach them.
struct Defines {
    std::string battleType = kGuildBattle;
    std::string appVersion;
    std::string serverDomain = Service<Configuration>().apiHost;
    std::string reflectorDomain = Service<Configuration>().reflectorHost;
    std::string identityDomain = Service<Configuration>().identityHost;
    std::string resourceDownloadDomain;
};

std::string RoomUrl(std::string_view host, std::string_view roomId)
{
    return fmt::format("https://{}/{}/socket.io/", host, roomId);
}

} // namespace

std::string GlobalDefine::NameOf(ESceneNames scene)
{
    // A value outside the enum makes at() throw std::out_of_range instead of reading past the
    // table.
    return kBuiltInScenes.at(static_cast<std::size_t>(scene));
}

std::string GlobalDefine::NameOf(EAssetBundleSceneNames scene)
{
    return kBundleScenes.at(static_cast<std::size_t>(scene));
}

bool GlobalDefine::IsBuiltInScene(std::string_view name)
{
    return std::ranges::find(kBuiltInScenes, name) != kBuiltInScenes.end();
}

const std::string& GlobalDefine::battle_type()
{
    return Service<Defines>().battleType;
}

// Call it once per requested name: "pvn_x" sets "pvn_api" and turns the name into "GVG", so a
// second call on the same string would switch back to "gvg".
void GlobalDefine::SetBattleType(std::string& sceneName)
{
    if (Contains(sceneName, "GVG")) {
        Service<Defines>().battleType = kGuildBattle;
    } else if (Contains(sceneName, "pvn")) {
        Service<Defines>().battleType = kRuleBattle;
        sceneName = NameOf(EAssetBundleSceneNames::GVG);
    }
}

std::string& GlobalDefine::appVersion()
{
    return Service<Defines>().appVersion;
}

std::vector<std::string> GlobalDefine::UrlSchemesToOpen()
{
    return {ToLower(Service<Configuration>().outsideUrlScheme)};
}

void GlobalDefine::OverwriteDomain(std::string domain, std::string domainUsolo,
                                   std::string domainUuid)
{
    Defines& defines = Service<Defines>();
    defines.serverDomain = std::move(domain);
    defines.reflectorDomain = std::move(domainUsolo);
    defines.identityDomain = std::move(domainUuid);
}

const std::string& GlobalDefine::SERVER_DOMAIN()
{
    return Service<Defines>().serverDomain;
}

// Hosts must be equal as a whole, so a subdomain of an own host does not match. The result is the
// parsed address's text, not the caller's string.
std::optional<std::string> GlobalDefine::OwnAddress(std::string_view url)
{
    const std::optional<WebAddress> address = ReadWebAddress(url);
    if (!address) {
        return std::nullopt;
    }
    const Configuration& config = Service<Configuration>();
    const Defines& defines = Service<Defines>();
    // Configured hosts stay accepted after OverwriteDomain has replaced the ones in use.
    const std::array ownHosts{config.lookupHost,
                              config.apiHost,
                              config.identityHost,
                              config.reflectorHost,
                              config.guildReflectorHost,
                              defines.serverDomain,
                              defines.reflectorDomain,
                              defines.identityDomain,
                              defines.resourceDownloadDomain};
    const bool isOwn = std::ranges::any_of(ownHosts, [&](const std::string& own) {
        // The entries are bare hosts; the scheme lets them go through the same parser as the URL,
        // so both sides compare in the same form. One that does not parse matches nothing.
        const std::optional<WebAddress> ownAddress = ReadWebAddress("http://" + own);
        return ownAddress && ownAddress->host == address->host;
    });
    return isOwn ? std::optional(address->text) : std::nullopt;
}

const std::string& GlobalDefine::GetResourceDownloadDomain()
{
    return Service<Defines>().resourceDownloadDomain;
}

void GlobalDefine::SetResourceDownloadDomain(std::string domain)
{
    Service<Defines>().resourceDownloadDomain = std::move(domain);
}

std::string GlobalDefine::GetApiServerUrl()
{
    return "http://" + SERVER_DOMAIN();
}

std::string GlobalDefine::GetApiServerSslUrl()
{
    return "https://" + SERVER_DOMAIN();
}

std::string GlobalDefine::CreateConnectionUrl(std::string_view path)
{
    return fmt::format("{}/{}", GetApiServerUrl(), path);
}

std::string GlobalDefine::CreateConnectionSslUrl(std::string_view path)
{
    return fmt::format("{}/{}", GetApiServerSslUrl(), path);
}

std::string GlobalDefine::CreateResourceDownloadUrl(std::string_view path)
{
    return GetApiServerUrl().append(path);
}

std::string GlobalDefine::GetIdentityServerUrl()
{
    return fmt::format("http://{}/", Service<Defines>().identityDomain);
}

std::string GlobalDefine::GetReflectorServerUrl(std::string_view roomId)
{
    return RoomUrl(Service<Defines>().reflectorDomain, roomId);
}

// Takes the host straight from the configuration, so OverwriteDomain has no effect here.
std::string GlobalDefine::GetReflectorServerUrlGvg(std::string_view roomId)
{
    return RoomUrl(Service<Configuration>().guildReflectorHost, roomId);
}

std::string GlobalDefine::CreateConnectionReflectorAppLoadBalancer(std::string_view path)
{
    return fmt::format("{}/{}", REFLECTOR_APP_LOADBALANCER_URL, path);
}

void LoadScene(ESceneNames scene)
{
    Scenes::Load(GlobalDefine::NameOf(scene));
}

} // namespace Lumbra
