/*
 * Reads an answer's text as JSON and builds requests around that reader. `CreateConnection`
 * attaches both handlers to a new request and returns it unregistered, so nothing is sent until
 * the caller hands it to the dispatcher.
 */
#include "foundation/net/JsonAPI.h"

namespace Lumbra {

using Orvell::Http::APIRequest;

std::string JsonProtocol::SerializeRequest(const JsonValue& /*record*/) const
{
    throw std::logic_error("a JSON request has no body");
}

JsonValue JsonProtocol::DeserializeResponse(const Transfer& answer) const
{
    return *JsonValue::Parse(answer.Text());
}

APIRequest& JsonAPI::CreateConnection(const std::string& url, APIRequest::ResultHandler onResult,
                                      APIRequest::ErrorHandler onError)
{
    APIRequest& request = APIRequest::Create("JsonAPI - " + url, url);
    request.AddResultHandler(std::make_shared<JsonProtocol>(), std::move(onResult));
    request.onError.push_back(std::move(onError));
    return request;
}

} // namespace Lumbra
