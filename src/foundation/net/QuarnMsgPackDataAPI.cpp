/*
 * Packs a record into a MessagePack envelope, enciphers it with the configured key, and undoes
 * both steps for the answer. `CreateConnection` serialises the record at once, whereas the answer
 * is opened later, in a finish handler. Exceptions from either step pass through
 * `ReportingFailure` to the request's error handlers.
 */
#include "foundation/net/QuarnMsgPackDataAPI.h"

#include "engine/core/Log.h"
#include "engine/data/MessagePack.h"
#include "foundation/net/APIConfig.h"
#include "foundation/net/EncodingUtility.h"

namespace Orvell::Http {
namespace {

namespace Crypto = Util::EncodingUtility::Crypto;

// Logs what the action throws and passes its message to the request's failure handlers, so a
// standard exception does not travel on to whoever called.
template <class Action>
void ReportingFailure(APIRequest& request, Action action)
{
    try {
        action();
    } catch (const std::exception& exception) {
        Log::Exception(std::current_exception());
        request.FailLoadConnection(OrvellHttpException(exception.what()));
    }
}

} // namespace

std::string AbstractQuarnMsgPackProtocol::SerializeRequest(const JsonValue& record) const
{
    const auto uuid = GetRequestContainerUuid();
    if (!uuid) {
        throw std::runtime_error("unfetched uuid.");
    }
    // Unlike the identifier, a missing session is no error: the field is still sent, as null.
    const auto sessionId = GetRequestContainerSessionId();
    const JsonObject envelope{{"uuid", *uuid},
                              {"sessionId", sessionId ? *sessionId : JsonValue()},
                              {"ctag", nullptr},
                              {"payload", record}};
    return Crypto::Encrypt(APIConfigManager::GetConfig().GetCryptKey(),
                           MessagePack::Pack(envelope));
}

JsonValue AbstractQuarnMsgPackProtocol::DeserializeResponse(const Transfer& answer) const
{
    // The key is read from the configuration on each call, so it must still be the one the answer
    // was enciphered with when the answer arrives.
    const std::string packed =
        Crypto::Decrypt(APIConfigManager::GetConfig().GetCryptKey(), answer.Text());
    const JsonObject envelope = MessagePack::Unpack(packed)->AsObject();
    if (!envelope) {
        throw std::runtime_error("the answer is not an envelope");
    }
    return envelope.Get("payload");
}

// Overwrites the address and body of a request that already exists. What `SerializeRequest` throws
// goes straight to the caller here, and by then the address has already been replaced.
APIRequest& AbstractQuarnMsgPackProtocol::DecorationLoginApiRequest(APIRequest& request,
                                                                    std::string url,
                                                                    const JsonValue& record) const
{
    request.url = std::move(url);
    request.postData = SerializeRequest(record);
    return request;
}

APIRequest& QuarnMsgPackDataAPI::CreateConnection(
    const std::string& url, APIRequest::ResultHandler onResult, APIRequest::ErrorHandler onError,
    std::shared_ptr<const AbstractQuarnMsgPackProtocol> protocol, const JsonValue& record)
{
    APIRequest& request = APIRequest::Create("MsgPackDataAPI - " + url, url);
    // Attached before the record is serialised, or a failure in the next step would find no
    // handler to tell.
    request.onError.push_back(std::move(onError));
    ReportingFailure(request, [&] { request.postData = protocol->SerializeRequest(record); });
    request.headers = {{"Content-Type", "application/x-msgpack"}};
    // Without a result handler the answer is never deciphered, so a damaged one still counts as a
    // success.
    if (onResult) {
        request.onFinish.emplace_back([&request, protocol = std::move(protocol),
                                       onResult = std::move(onResult)](const Transfer& answer) {
            ReportingFailure(request, [&] { onResult(protocol->DeserializeResponse(answer)); });
        });
    }
    return request;
}

} // namespace Orvell::Http
