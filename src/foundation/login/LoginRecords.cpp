#include "foundation/login/LoginRecords.h"

#include "engine/data/Crypto.h"
#include "engine/ports/DevicePort.h"
#include "foundation/login/LoginManager.h"
#include "foundation/net/EncodingUtility.h"

#include <thread>

namespace Orvell::Login {
namespace {

/// The game's flat renderer and its host offer none of these.
constexpr const char* kCapabilities[] = {
    "supports3DTextures",      "supportsAccelerometer",   "supportsComputeShaders",
    "supportsGyroscope",       "supportsImageEffects",    "supportsInstancing",
    "supportsLocationService", "supportsRenderToCubemap", "supportsShadows",
    "supportsSparseTextures",  "supportsVibration",
};

std::string ToStringSafe(const JsonValue& value)
{
    if (value.IsBoolean()) {
        return value.AsBoolean() ? "True" : "False";
    }
    return value.IsNull() ? std::string() : value.AsText();
}

} // namespace

LoginResponse LoginResponse::From(const JsonObject& record)
{
    return {record.GetBoolean("succeeded"), record.GetString("sessionId"),
            BanType{record.GetInt("banType")}};
}

UserStatusResponse UserStatusResponse::From(const JsonObject& record)
{
    return {EUserStatus{record.GetInt("loginStatus")}, BanType{record.GetInt("banType")}};
}

TextPairs GetParam(const JsonObject& record)
{
    TextPairs pairs;
    for (const auto& [name, value] : record) {
        pairs.emplace_back(name, ToStringSafe(value));
    }
    return pairs;
}

JsonObject CreateDefaultLoginRequest(const std::string& url, std::string_view cipherKey)
{
    using Http::Util::EncodingUtility::Crypto::Encrypt;
    const auto& identity = NativeInterfaces::QuarnelIdentifierManager::Instance();
    const DeviceInfo& device = Port<DevicePort>().Info();
    JsonObject record{
        {"iid", LoginManager::GetInstallId()},
        {"socialId", ToBase64(Encrypt(cipherKey, identity.GetUUID()))},
        {"adId", ToBase64(Encrypt(cipherKey, identity.GetTTID()))},
        {"appVersion", "1.0"},
        {"urlParam", url},
        {"deviceModel", device.model},
        {"osType", static_cast<int>(OsType::Android)},
        {"osVersion", device.operatingSystem},
        {"graphicsDeviceId", 0},
        {"graphicsDeviceVendorId", 0},
        {"processorCount", std::thread::hardware_concurrency()},
        {"processorType", ""},
        {"supportedRenderTargetCount", 1},
    };
    for (const char* capability : kCapabilities) {
        record.Set(capability, false);
    }
    return record;
}

} // namespace Orvell::Login
