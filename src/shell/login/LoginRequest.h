#pragma once

#include "engine/data/Json.h"

/// What the game tells the server about the device when it logs in.
namespace Lumbra::LoginRequest {

/// The login's parameters, in the order of the query. The device's identity must be known.
JsonObject CreateLoginReqeust(const std::string& path, std::string_view cipherKey);

} // namespace Lumbra::LoginRequest
