#include "foundation/login/LoginAPI.h"

#include "foundation/login/LoginConfig.h"

namespace Orvell::Login {

using Http::APIRequest;

namespace {

APIRequest& Create(std::string objectName, std::string url, const JsonValue& record,
                   APIRequest::ResultHandler onResult, LoginErrorHandler onError)
{
    auto protocol = LoginConfigManager::GetConfig().GetLoginProtocol();
    std::string body = protocol->SerializeRequest(record);
    APIRequest& request = APIRequest::Create(std::move(objectName), std::move(url));
    request.postData = std::move(body);
    request.AddResultHandler(std::move(protocol), std::move(onResult));
    request.onError.push_back(AsNetworkError(std::move(onError)));
    return request;
}

} // namespace

APIRequest::ErrorHandler AsNetworkError(LoginErrorHandler onError)
{
    return [onError = std::move(onError)](const Http::OrvellHttpException& exception) {
        onError({exception.what(), ELoginConnectionError::NetworkConnectionError});
    };
}

APIRequest& LoginAPI::CreateConnection(std::string url, const JsonValue& record,
                                       APIRequest::ResultHandler onResult,
                                       LoginErrorHandler onError)
{
    if (!std::dynamic_pointer_cast<Http::AbstractQuarnMsgPackProtocol>(
            LoginConfigManager::GetConfig().GetLoginProtocol())) {
        throw std::logic_error("the installed login protocol is not the MessagePack one");
    }
    return Create("LoginAPI", std::move(url), record, std::move(onResult), std::move(onError));
}

APIRequest& UserStatusAPI::CreateConnection(std::string url, const JsonValue& record,
                                            APIRequest::ResultHandler onResult,
                                            LoginErrorHandler onError)
{
    return Create("UserStatusAPI", std::move(url), record, std::move(onResult), std::move(onError));
}

} // namespace Orvell::Login
