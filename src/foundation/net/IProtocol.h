#pragma once

#include "engine/net/Transfer.h"

namespace Orvell::Http {

/// Turns a request record into a body, and an answer into a result record. Records are JSON values.
/// Both operations throw when they cannot.
class IProtocol {
public:
    virtual ~IProtocol() = default;

    virtual std::string SerializeRequest(const JsonValue& record) const = 0;
    virtual JsonValue DeserializeResponse(const Transfer& answer) const = 0;
};

} // namespace Orvell::Http
