#pragma once

#include "foundation/net/APIRequest.h"

namespace Lumbra {

/// Reads answers as JSON. Its requests have no body, so `SerializeRequest` always throws.
class JsonProtocol : public Orvell::Http::IProtocol {
public:
    std::string SerializeRequest(const JsonValue& record) const override;
    JsonValue DeserializeResponse(const Transfer& answer) const override;
};

namespace JsonAPI {

/// A POST whose answer is JSON, not yet registered.
Orvell::Http::APIRequest& CreateConnection(const std::string& url,
                                           Orvell::Http::APIRequest::ResultHandler onResult,
                                           Orvell::Http::APIRequest::ErrorHandler onError);

} // namespace JsonAPI
} // namespace Lumbra
