/*
 * Builds the signed login request and reads its answer. CreateConnection creates the request, has
 * the record signed and put into the URL, and attaches the protocol as its reader. When the answer
 * arrives, DeserializeResponse makes a JSON record of it, LumbraLoginResponse::From gives that
 * record its type, and the caller's handler receives the result. Credentials and protocol both
 * come from the installed login configuration, which therefore has to be set first.
 */
#include "shell/login/LoginProtocol.h"

#include "foundation/login/LoginAPI.h"
#include "foundation/net/HttpOAuth.h"
#include "foundation/util/QueryUtil.h"

namespace Lumbra {
namespace {

using Orvell::Http::APIRequest;
using Orvell::Login::LoginConfigManager;

/// The value of the last session cookie that the answer sets; empty if it sets none.
std::string SessionIdOf(const Transfer& answer)
{
    constexpr char kCookie[] = "PHPSESSID=";
    std::string sessionId;
    // One header value can hold several cookies, parted by line feeds, so each line is tested by
    // itself. The loop runs on after a hit, which lets a later session cookie replace an earlier
    // one.
    for (const auto& [name, values] : answer.Headers()) {
        for (const std::string& value : Split(values, "\n")) {
            if (Contains(name, "SET-COOKIE") && Contains(value, kCookie)) {
                // For "PHPSESSID=ab12; path=/" the inner split leaves "ab12; path=/" and the outer
                // one "ab12".
                sessionId = SplitOnce(SplitOnce(value, kCookie).second, ";").first;
            }
        }
    }
    return sessionId;
}

} // namespace

LumbraLoginResponse LumbraLoginResponse::From(const JsonObject& record)
{
    return {LoginResponse::From(record), record.GetString("responseString")};
}

// The device id reaches this method ending in the three characters %0A. Building the query escapes
// their percent sign and gives %250A, which the replacement turns back into %0A.
void LoginProtocol::DecorationLoginApiRequest(APIRequest& request, const JsonObject& record)
{
    const TextPairs pairs = Orvell::Login::GetParam(record);
    const auto& credentials = LoginConfigManager::GetConfig();
    // The signature is computed from the bare URL and the separate pairs, so the query may be
    // appended to the URL only afterwards.
    request.headers["Authorization"] = HttpOAuth::CreateOAuthForBruxServer(
        request.url, pairs, credentials.GetConsumerKey(), credentials.GetConsumerSecret(),
        credentials.GetToken(), credentials.GetTokenSecret());
    // The line feed at the end of the device id is escaped already.
    request.url += "?" + ReplaceAll(QueryUtil::GetQueryString(pairs), "%250A", "%0A");
}

std::string LoginProtocol::SerializeRequest(const JsonValue&) const
{
    throw std::logic_error("the login request has no body");
}

JsonValue LoginProtocol::DeserializeResponse(const Transfer& answer) const
{
    // An answer without a session cookie is not an error here; it yields an empty sessionId. The
    // key "responseString" must stay the same as the one that LumbraLoginResponse::From reads.
    return JsonObject{{"succeeded", answer.IsDone()},
                      {"sessionId", SessionIdOf(answer)},
                      {"responseString", answer.Text()}};
}

std::shared_ptr<Orvell::Http::IProtocol> LoginConfig::GetLoginProtocol() const
{
    return std::make_shared<LoginProtocol>();
}

APIRequest& LoginAPI::CreateConnection(std::string url, const JsonObject& record,
                                       std::function<void(const LumbraLoginResponse&)> onResult,
                                       Orvell::Login::LoginErrorHandler onError)
{
    APIRequest& request = APIRequest::Create("LoginAPI", std::move(url));
    LoginProtocol::DecorationLoginApiRequest(request, record);
    request.AddResultHandler(LoginConfigManager::GetConfig().GetLoginProtocol(),
                             [onResult = std::move(onResult)](const JsonValue& answer) {
                                 onResult(LumbraLoginResponse::From(answer.AsObject()));
                             });
    request.onError.push_back(Orvell::Login::AsNetworkError(std::move(onError)));
    return request;
}

} // namespace Lumbra
