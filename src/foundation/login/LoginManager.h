#pragma once

#include "foundation/login/LoginRecords.h"
#include "foundation/net/APIRequest.h"

namespace Orvell::Login {

/// Keeps the player's login state, and holds login requests back until the device's identity is
/// known.
///
/// It outlives scenes: wrap a handler that captures `this` in `Owned`.
class LoginManager : public Component, public NativeInterfaces::IdentifierListener {
public:
    /// Makes the request, or gives none when it is no longer wanted.
    using RequestFactory = std::function<Ref<Http::APIRequest>()>;

    /// Making it starts the fetch of the device's identity. The static operations do not need it.
    static LoginManager& Instance();

    /// True once any session id was stored, even an empty one.
    static bool HasSessionId();
    /// Empty before the login.
    static std::string GetSessionId();
    static void SetSessionId(std::string sessionId);
    /// A GUID that is made once and lasts as long as the stored settings.
    static std::string GetInstallId();

    /// Registers the factory's request as soon as the identity is known, which may be within this
    /// call. `onError` hears when the identity cannot be had or the factory throws.
    void RequestLoginRegister(RequestFactory factory, LoginErrorHandler onError);
    /// Logs in with the MessagePack protocol and keeps the answer's session id. Without
    /// `makeRecord` it sends the default record.
    void RequestLoginRegister(std::string url, std::function<void(const LoginResponse&)> onResult,
                              LoginErrorHandler onError,
                              std::function<JsonObject()> makeRecord = {});
    /// Asks for the player's status and keeps it.
    void RequestUserStatus(std::string url, std::function<void(const UserStatusResponse&)> onResult,
                           LoginErrorHandler onError, JsonObject record = {});

    /// Unknown until a user-status request has succeeded.
    EUserStatus GetUserStatus() const { return userStatus.loginStatus; }
    bool IsNewUser() const { return GetUserStatus() == EUserStatus::NewUserStatus; }
    bool IsLoggedInUser() const { return GetUserStatus() == EUserStatus::NormalUserStatus; }
    bool IsBannedUser() const { return GetUserStatus() == EUserStatus::BannedUserStatus; }

private:
    struct LoginManagerTask {
        RequestFactory OnReady;
        LoginErrorHandler OnError;
    };

    void OnSuccessFetchUUID() override;
    void OnFailFetchUUID(const NativeInterfaces::QuarnelIdentifierFetchErrorInfo& info) override;

    UserStatusResponse userStatus;
    std::vector<LoginManagerTask> waitTaskQueue;
};

} // namespace Orvell::Login
