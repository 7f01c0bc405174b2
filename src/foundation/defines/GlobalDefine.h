#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumbra {

/// The servers of this launch, the current battle type, and the URLs built from them.
/// The hosts are the configured ones until the domain lookup replaces them.
class GlobalDefine {
public:
    /// The scenes that travel with the executable.
    enum class ESceneNames { Login, Webview, HostSelector, Title, Omikuji };
    /// The scenes that are downloaded in bundles.
    enum class EAssetBundleSceneNames {
        GVG,
        PVP,
        Omikuji,
        GVC,
        SingleCampaign,
        SingleCampaign_tutorial
    };

    static constexpr char ASSETBUNDLE_DIRNAME[] = "asset_bundle002";
    /// The bundle that is loaded ahead of every bundle scene.
    static constexpr char kSharedBundle[] = "common_materials";
    /// The game server as the reflector sees it.
    static constexpr char REFLECTOR_APP_LOADBALANCER_URL[] = "http://localhost:80";

    static constexpr char LoginURL[] = "login/register";
    static constexpr char WebviewURLTop[] = "";
    static constexpr char WebviewURLMyPage[] = "mypage";
    static constexpr char WebviewURLRelogin[] = "login/relogin";

    static constexpr int DEFAULT_TARGET_FRAME_RATE = 30;
    static constexpr int BATTLE_SCENE_TARGET_FRAME_RATE = 30;

    static constexpr char DEFAULT_NETWORK_CONNECTION_ERROR_TITLE[] =
        "ネットワークに接続できませんでした";
    static constexpr char DEFAULT_NETWORK_CONNECTION_ERROR_DESCRIPTION[] =
        "ネットワーク接続に失敗しました。\n"
        "ネットワーク接続の設定を確認して\n"
        "通信状態のよい場所で再度お試しください。";
    static constexpr char DEFAULT_NETWORK_CONNECTION_ERROR_RETRY_BUTTON_LABEL[] = "リトライ";
    static constexpr char DEFAULT_NETWORK_CONNECTION_ERROR_OK_BUTTON_LABEL[] = "了解";

    GlobalDefine() = delete;

    static std::string NameOf(ESceneNames scene);
    static std::string NameOf(EAssetBundleSceneNames scene);
    static bool IsBuiltInScene(std::string_view name);

    /// The first path segment of a guild battle's requests: "gvg", or "pvn_api" in a rule battle.
    static const std::string& battle_type();
    /// Takes the battle type from the name of the scene that a page asks for. A rule battle runs in
    /// the guild battle's scene, so its name is replaced. Any other name changes nothing.
    static void SetBattleType(std::string& sceneName);

    /// The version text that the title showed.
    static std::string& appVersion();
    /// The schemes whose URLs a page hands to other programs.
    static std::vector<std::string> UrlSchemesToOpen();
    static constexpr bool IsDebugMode() { return false; }

    /// Takes the answer of the domain lookup as it is.
    static void OverwriteDomain(std::string domain, std::string domainUsolo,
                                std::string domainUuid);
    /// The game server's host, perhaps with a port.
    static const std::string& SERVER_DOMAIN();
    static const std::string& GetApiServerDomain() { return SERVER_DOMAIN(); }

    /// The URL as it is to be fetched (`ReadWebAddress`), if it is an http(s) address on a host of
    /// this launch: a configured one, or one that the domain lookup or the login named.
    static std::optional<std::string> OwnAddress(std::string_view url);

    /// The host that the login named for downloads; empty when the game server serves them.
    static const std::string& GetResourceDownloadDomain();
    static void SetResourceDownloadDomain(std::string domain);

    /// "http://host", with no closing slash.
    static std::string GetApiServerUrl();
    static std::string GetApiServerSslUrl();
    /// "http://host/" + path: the URL of every game-server request and page.
    static std::string CreateConnectionUrl(std::string_view path);
    static std::string CreateConnectionSslUrl(std::string_view path);
    /// "http://host" + path, for paths that bring their own leading slash.
    static std::string CreateResourceDownloadUrl(std::string_view path);
    /// "http://host/", with the closing slash.
    static std::string GetIdentityServerUrl();

    static std::string GetReflectorServerUrl(std::string_view roomId);
    /// The guild battle's reflector, which the domain lookup does not replace.
    static std::string GetReflectorServerUrlGvg(std::string_view roomId);
    /// The URL to which the reflector relays a server envelope.
    static std::string CreateConnectionReflectorAppLoadBalancer(std::string_view path);
};

using ESceneNames = GlobalDefine::ESceneNames;
using EAssetBundleSceneNames = GlobalDefine::EAssetBundleSceneNames;

/// Replaces the current scene when the frame ends.
void LoadScene(ESceneNames scene);

} // namespace Lumbra
