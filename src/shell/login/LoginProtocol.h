#pragma once

#include "foundation/login/LoginConfig.h"
#include "foundation/login/LoginRecords.h"

namespace Lumbra {

/// The answer to the game's login.
struct LumbraLoginResponse : Orvell::Login::LoginResponse {
    /// The whole body.
    std::string responseString;

    static LumbraLoginResponse From(const JsonObject& record);
};

/// The game's login on the wire: a signed query with no body, answered with a session cookie.
class LoginProtocol : public Orvell::Http::IProtocol {
public:
    /// Puts the record into the request's URL and signs it with the installed credentials.
    static void DecorationLoginApiRequest(Orvell::Http::APIRequest& request,
                                          const JsonObject& record);

    /// Always throws.
    std::string SerializeRequest(const JsonValue& record) const override;
    /// The record of a LumbraLoginResponse.
    JsonValue DeserializeResponse(const Transfer& answer) const override;
};

/// The configured credentials, with the game's protocol.
class LoginConfig : public Orvell::Login::LoginDefaultConfig {
public:
    std::shared_ptr<Orvell::Http::IProtocol> GetLoginProtocol() const override;
};

namespace LoginAPI {

/// The signed login request, not yet registered.
Orvell::Http::APIRequest& CreateConnection(std::string url, const JsonObject& record,
                                           std::function<void(const LumbraLoginResponse&)> onResult,
                                           Orvell::Login::LoginErrorHandler onError);

} // namespace LoginAPI
} // namespace Lumbra
