#pragma once

#include <string>
#include <string_view>

/// The envelope's cipher: AES-128 in CBC mode, whose first block stands in for the initialisation
/// vector. Both operations throw for a key that is not 16 bytes long.
namespace Orvell::Http::Util::EncodingUtility::Crypto {

std::string Encrypt(std::string_view key, std::string_view data);
/// Empty data gives empty data; damaged data throws.
std::string Decrypt(std::string_view key, std::string_view data);

} // namespace Orvell::Http::Util::EncodingUtility::Crypto
