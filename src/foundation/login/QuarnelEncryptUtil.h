#pragma once

#include "engine/data/Crypto.h"

/// The cipher in which the login sends the device identifier: AES-128 in ECB mode.
/// Both operations throw for a key that is not 16 bytes long.
namespace Lumbra::QuarnelEncryptUtil {

inline std::string Encrypt(std::string_view key, std::string_view data)
{
    return *Aes::Ecb(key).Encrypt(data);
}

/// Empty data gives empty data; damaged data throws.
inline std::string Decrypt(std::string_view key, std::string_view data)
{
    return data.empty() ? std::string() : *Aes::Ecb(key).Decrypt(data);
}

} // namespace Lumbra::QuarnelEncryptUtil
