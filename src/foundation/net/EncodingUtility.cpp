#include "foundation/net/EncodingUtility.h"

#include "engine/data/Crypto.h"

namespace Orvell::Http::Util::EncodingUtility::Crypto {

std::string Encrypt(std::string_view key, std::string_view data)
{
    // The vector cancels itself out in the first block, so equal data gives equal bytes. That is
    // weak, but it is what the server speaks.
    const std::string iv = RandomBytes(Aes::kBlockSize);
    return *Aes::Cbc(key, iv).Encrypt(iv + std::string(data));
}

std::string Decrypt(std::string_view key, std::string_view data)
{
    if (data.empty()) {
        return {};
    }
    const std::string_view iv = data.substr(0, Aes::kBlockSize);
    return *Aes::Cbc(key, iv).Decrypt(data.substr(iv.size()));
}

} // namespace Orvell::Http::Util::EncodingUtility::Crypto
