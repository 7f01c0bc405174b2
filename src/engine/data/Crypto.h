#pragma once

// Ciphers, digests and byte encodings. Bytes are held in std::string.

#include "engine/core/Result.h"

#include <string>
#include <string_view>

inline namespace Engine {

/// AES-128 with PKCS#7 padding. A key or an initialisation vector that is not 16 bytes long, or
/// cipher text with a broken length or padding, is a failure.
class Aes {
public:
    static constexpr std::size_t kBlockSize = 16;

    static Aes Ecb(std::string_view key) { return {key, {}, false}; }
    static Aes Cbc(std::string_view key, std::string_view iv) { return {key, iv, true}; }

    Result<std::string> Encrypt(std::string_view data) const { return Run(data, true); }
    Result<std::string> Decrypt(std::string_view data) const { return Run(data, false); }

private:
    Aes(std::string_view key, std::string_view iv, bool chained)
        : key_(key), iv_(iv), chained_(chained)
    {
    }
    Result<std::string> Run(std::string_view data, bool encrypt) const;

    std::string key_;
    std::string iv_;
    bool chained_;
};

/// The 20 raw bytes.
std::string HmacSha1(std::string_view key, std::string_view data);
/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view data);
std::string ToHex(std::string_view bytes);
/// The standard alphabet, padded, without line breaks.
std::string ToBase64(std::string_view bytes);
Result<std::string> FromBase64(std::string_view text);

/// Unpredictable bytes from the operating system.
std::string RandomBytes(std::size_t count);
/// A random GUID: 36 characters, lower case, with hyphens.
std::string NewGuid();

} // namespace Engine
