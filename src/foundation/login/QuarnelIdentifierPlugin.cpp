#include "foundation/login/QuarnelIdentifierPlugin.h"

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/host/Folders.h"
#include "foundation/login/QuarnelIdConfig.h"
#include "foundation/net/WWWClient.h"

namespace Orvell::NativeInterfaces {
namespace {

using ErrorCode = QuarnelIdentifierFetchErrorInfo::ErrorCodeTypes;

constexpr Seconds kTimeout = 15s;

struct FetchError : std::runtime_error {
    FetchError(ErrorCode code, const std::string& message) : runtime_error(message), code(code) {}

    ErrorCode code;
};

IQuarnelIdentifierConfig& Config()
{
    return QuarnelIdentifierConfigManager::GetConfig();
}

bool IsIdentity(const JsonObject& identity)
{
    const auto isId = [](const std::string& id) { return !id.empty() && !Contains(id, ","); };
    return isId(identity.GetString("uuid")) && isId(identity.GetString("ttid"));
}

JsonObject Load(const std::string& path)
{
    const auto text = Files::Read(path);
    if (!text) {
        throw FetchError(ErrorCode::LoadLocalError, text.Error());
    }
    JsonObject identity = JsonObject::Parse(*text);
    if (!IsIdentity(identity)) {
        // The next try can then ask for a new identity, and what is left of this one is not lost.
        const auto aside = Files::SetAside(path);
        throw FetchError(ErrorCode::LoadLocalError,
                         aside ? "damaged, and set aside as " + *aside : aside.Error());
    }
    return identity;
}

Task<JsonObject> Post(std::string url, TextPairs form)
{
    const HttpHeaders headers{{"Content-Type", "application/x-www-form-urlencoded"},
                              {"User-Agent", WWWClient::GetUserAgent()}};
    // Each answer makes a new ticket or identity, so neither request goes out twice.
    const Transfer answer =
        co_await Fetch({std::move(url), headers, EncodeQuery(form), false}, kTimeout);
    if (!answer.Succeeded()) {
        throw FetchError(ErrorCode::NetworkConnectionError,
                         answer.IsDone() ? answer.Error() : "timed out");
    }
    co_return answer.Json();
}

Task<JsonObject> Register(std::string path)
{
    const std::string appId = Config().GetAppID();
    const JsonObject granted = co_await Post(Config().GetAndroidUUIDInitURL(), {{"app_id", appId}});
    const std::string ticket = granted.GetString("ticket");
    if (ticket.empty()) {
        throw FetchError(ErrorCode::InvalidResponseError, "the server gave no ticket");
    }
    const JsonObject identity =
        co_await Post(Config().GetAndroidUUIDRequestURL(), {{"app_id", appId}, {"ticket", ticket}});
    if (!IsIdentity(identity)) {
        throw FetchError(ErrorCode::InvalidResponseError, "the server gave no identity");
    }
    if (const auto saved = Files::Write(path, identity.ToString(), Files::Access::OwnerOnly);
        !saved) {
        throw FetchError(ErrorCode::SaveLocalError, saved.Error());
    }
    co_return identity;
}

} // namespace

Routine QuarnelIdentifierPlugin::FetchUUID(Ref<QuarnelIdentifierManager> manager)
{
    co_await NextFrame();
    try {
        const std::string path =
            Service<Folders>().data + "/" + Config().GetAndroidPreferenceKey() + ".json";
        const JsonObject identity = Files::Exists(path) ? Load(path) : co_await Register(path);
        manager->OnSuccessFetchUUID(identity.GetString("uuid") + "," + identity.GetString("ttid"));
    } catch (const std::exception& exception) {
        const auto* error = dynamic_cast<const FetchError*>(&exception);
        const ErrorCode code = error ? error->code : ErrorCode::UnKnownError;
        // The player only ever sees the network-error dialog, which explains no other cause.
        if (code != ErrorCode::NetworkConnectionError) {
            Log::Error("device identity: {}", exception.what());
        }
        manager->OnFailFetchUUID(fmt::format("{},{}", static_cast<int>(code), exception.what()));
    }
}

void QuarnelIdentifierPluginDefault::FetchUUID(QuarnelIdentifierManager& manager)
{
    manager.OnSuccessFetchUUID(Config().GetEditorDebugUUID() + "," + Config().GetEditorDebugTTID());
}

} // namespace Orvell::NativeInterfaces
