/*
 * Gathers the device's identity, the app's version and the screen's measures into one flat record,
 * which LoginProtocol later signs and sends as the query. Nothing is cached, so each login attempt
 * describes the device anew.
 */
#include "shell/login/LoginRequest.h"

#include "foundation/login/LoginManager.h"
#include "foundation/login/QuarnelEncryptUtil.h"
#include "foundation/platform/NativeUILayoutParams.h"
#include "foundation/platform/NativeUtilitiesPluginInterface.h"
#include "shell/login/LaunchSchemeReceiver.h"

JsonObject Lumbra::LoginRequest::CreateLoginReqeust(const std::string& path,
                                                    std::string_view cipherKey)
{
    namespace Device = Orvell::NativeInterfaces::NativeUtilitiesPluginInterface;
    // Two ids are taken from here: the UUID is encrypted with the caller's key before it enters
    // the record, while the TTID goes in as it is.
    const auto& identity = Orvell::NativeInterfaces::QuarnelIdentifierManager::Instance();

    // The server expects the Base64 text to end in a line feed that is escaped already.
    const std::string socialId =
        ToBase64(QuarnelEncryptUtil::Encrypt(cipherKey, identity.GetUUID())) + "%0A";
    JsonObject record{
        {"social_id", socialId},
        {"iid", Orvell::Login::LoginManager::GetInstallId()},
        {"urlpara", path},
        {"app_version", Device::GetVersionName()},
        {"adid", identity.GetTTID()},
        {"use_subaccount", Device::IsSubAccount() ? 1 : 0},
        {"densitydpi", NativeUILayoutParams::GetDensityDpi()},
        {"system_ui_height", NativeUILayoutParams::GetSystemUiHeight()},
    };
    // Without a launch parameter the key is left out altogether, rather than sent with an empty
    // value.
    if (const std::string parameter = LaunchSchemeReceiver::Instance().Parameter();
        !parameter.empty()) {
        record.Set("launch_scheme_param", parameter);
    }
    return record;
}
