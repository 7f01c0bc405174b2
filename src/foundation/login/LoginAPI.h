#pragma once

#include "foundation/login/LoginRecords.h"
#include "foundation/net/APIRequest.h"

namespace Orvell::Login {

/// A request's failure handler that reports a `NetworkConnectionError` with the failure's message.
Http::APIRequest::ErrorHandler AsNetworkError(LoginErrorHandler onError);

namespace LoginAPI {

/// A login with the record as its body, not yet registered. Throws unless the installed login
/// protocol is the MessagePack one.
Http::APIRequest& CreateConnection(std::string url, const JsonValue& record,
                                   Http::APIRequest::ResultHandler onResult,
                                   LoginErrorHandler onError);

} // namespace LoginAPI

namespace UserStatusAPI {

/// A user-status request in the installed login protocol, not yet registered.
Http::APIRequest& CreateConnection(std::string url, const JsonValue& record,
                                   Http::APIRequest::ResultHandler onResult,
                                   LoginErrorHandler onError);

} // namespace UserStatusAPI
} // namespace Orvell::Login
