#include "foundation/login/LoginManager.h"

#include "engine/data/Crypto.h"
#include "engine/data/StoredSettings.h"
#include "foundation/login/LoginAPI.h"
#include "foundation/net/APIClient.h"
#include "foundation/net/APIConfig.h"

namespace Orvell::Login {
namespace {

using NativeInterfaces::QuarnelIdentifierManager;

constexpr char kInstallIdKey[] = "Orvell.Login.InstallIdentifier";

struct LoginState {
    std::optional<std::string> sessionId;
    std::string installId;
};

} // namespace

LoginManager& LoginManager::Instance()
{
    auto& instance = Service<Ref<LoginManager>>();
    if (!instance) {
        instance = Common::OrvellRootObject::Instance()
                       .GetObject()
                       .AddChild("LoginManager")
                       .Add<LoginManager>();
        QuarnelIdentifierManager::Instance().FetchUUID(instance);
    }
    return *instance;
}

bool LoginManager::HasSessionId()
{
    return Service<LoginState>().sessionId.has_value();
}
std::string LoginManager::GetSessionId()
{
    return Service<LoginState>().sessionId.value_or("");
}
void LoginManager::SetSessionId(std::string sessionId)
{
    Service<LoginState>().sessionId = std::move(sessionId);
}

std::string LoginManager::GetInstallId()
{
    std::string& installId = Service<LoginState>().installId;
    if (installId.empty()) {
        auto& settings = Service<StoredSettings>();
        const std::string stored = settings.GetString(kInstallIdKey);
        installId = stored.empty() ? NewGuid() : stored;
        settings.SetString(kInstallIdKey, installId);
    }
    return installId;
}

void LoginManager::RequestLoginRegister(RequestFactory factory, LoginErrorHandler onError)
{
    waitTaskQueue.push_back({std::move(factory), std::move(onError)});
    QuarnelIdentifierManager::Instance().FetchUUID(this);
}

void LoginManager::RequestLoginRegister(std::string url,
                                        std::function<void(const LoginResponse&)> onResult,
                                        LoginErrorHandler onError,
                                        std::function<JsonObject()> makeRecord)
{
    const auto keepSession = [onResult = std::move(onResult)](const JsonValue& record) {
        const auto response = LoginResponse::From(record.AsObject());
        SetSessionId(response.sessionId);
        onResult(response);
    };
    const auto factory = [url = std::move(url), makeRecord = std::move(makeRecord), keepSession,
                          onError] {
        const JsonObject record =
            makeRecord
                ? makeRecord()
                : CreateDefaultLoginRequest(url, Http::APIConfigManager::GetConfig().GetCryptKey());
        return Ref(LoginAPI::CreateConnection(url, record, keepSession, onError));
    };
    RequestLoginRegister(factory, std::move(onError));
}

void LoginManager::RequestUserStatus(std::string url,
                                     std::function<void(const UserStatusResponse&)> onResult,
                                     LoginErrorHandler onError, JsonObject record)
{
    const auto keepStatus =
        Owned(this, [this, onResult = std::move(onResult)](const JsonValue& status) {
            userStatus = UserStatusResponse::From(status.AsObject());
            onResult(userStatus);
        });
    const auto factory = [url = std::move(url), record = std::move(record), keepStatus, onError] {
        return Ref(UserStatusAPI::CreateConnection(url, record, keepStatus, onError));
    };
    RequestLoginRegister(factory, std::move(onError));
}

void LoginManager::OnSuccessFetchUUID()
{
    for (const LoginManagerTask& task : std::exchange(waitTaskQueue, {})) {
        try {
            Http::APIClient::RegistAPI(task.OnReady());
        } catch (const std::exception& exception) {
            Log::Exception(std::current_exception());
            Guarded([&] { task.OnError({exception.what(), ELoginConnectionError::UnKnownError}); });
        }
    }
}

void LoginManager::OnFailFetchUUID(const NativeInterfaces::QuarnelIdentifierFetchErrorInfo& info)
{
    // A handler may ask again at once; its new task waits for the new fetch.
    for (const LoginManagerTask& task : std::exchange(waitTaskQueue, {})) {
        Guarded([&] { task.OnError({"", ELoginConnectionError::UuidFetchError, info}); });
    }
}

} // namespace Orvell::Login
