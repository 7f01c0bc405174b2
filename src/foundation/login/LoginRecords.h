#pragma once

#include "engine/data/Json.h"
#include "engine/data/Text.h"
#include "foundation/login/QuarnelIdentifierManager.h"

namespace Orvell::Login {

enum class ELoginConnectionError {
    NetworkConnectionError = 100,
    InvalidResponseError = 101,
    UuidFetchError = 200,
    UnKnownError = 999,
};

enum class EUserStatus {
    NewUserStatus = 100,
    NormalUserStatus = 200,
    BannedUserStatus = 300,
    UnKnownUserStatus = 999,
};

enum class BanType { None = 0, CannotLogin = 1, All = 255 };
enum class OsType { iOS = 1, Android = 2, PC = 3 };

/// Why a login or user-status request failed.
struct LoginConnectionError {
    std::string ErrorResponse;
    ELoginConnectionError ErrorCode = ELoginConnectionError::UnKnownError;
    /// Set for `UuidFetchError`.
    std::optional<NativeInterfaces::QuarnelIdentifierFetchErrorInfo> UuidFetchErrorInfo{};
};

using LoginErrorHandler = std::function<void(const LoginConnectionError&)>;

/// The answer to a login.
struct LoginResponse {
    bool succeeded = false;
    std::string sessionId;
    BanType banType = BanType::None;

    static LoginResponse From(const JsonObject& record);
};

/// The answer to a user-status request.
struct UserStatusResponse {
    EUserStatus loginStatus = EUserStatus::UnKnownUserStatus;
    BanType banType = BanType::None;

    static UserStatusResponse From(const JsonObject& record);
};

/// A record's fields as query parameters, in order: a flag is "True" or "False", a null is empty.
TextPairs GetParam(const JsonObject& record);

/// The login record for a game that has none of its own: the enciphered device ids and what is
/// known about the machine. The ids must have been fetched.
JsonObject CreateDefaultLoginRequest(const std::string& url, std::string_view cipherKey);

} // namespace Orvell::Login
