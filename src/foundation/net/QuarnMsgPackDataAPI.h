#pragma once

#include "foundation/net/APIRequest.h"

namespace Orvell::Http {

/// Sends records in an enciphered MessagePack envelope that names the device and the session.
class AbstractQuarnMsgPackProtocol : public IProtocol {
public:
    /// Throws while the device identifier is unknown.
    std::string SerializeRequest(const JsonValue& record) const override;
    /// The envelope's payload, whatever errors it lists.
    JsonValue DeserializeResponse(const Transfer& answer) const override;

    /// Gives the request that URL, and the record as its body.
    APIRequest& DecorationLoginApiRequest(APIRequest& request, std::string url,
                                          const JsonValue& record) const;

protected:
    virtual std::optional<std::string> GetRequestContainerUuid() const = 0;
    virtual std::optional<std::string> GetRequestContainerSessionId() const = 0;
};

namespace QuarnMsgPackDataAPI {

/// A POST of the record, not yet registered. A record that cannot be sent is reported to `onError`
/// within this call, and the request then has no body.
APIRequest& CreateConnection(const std::string& url, APIRequest::ResultHandler onResult,
                             APIRequest::ErrorHandler onError,
                             std::shared_ptr<const AbstractQuarnMsgPackProtocol> protocol,
                             const JsonValue& record = JsonObject());

} // namespace QuarnMsgPackDataAPI
} // namespace Orvell::Http
