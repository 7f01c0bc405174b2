#include "engine/data/Crypto.h"

#include <QByteArray>
#include <QUuid>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

inline namespace Engine {
namespace {

const unsigned char* In(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}
QByteArray Borrowed(std::string_view bytes)
{
    return QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
}

} // namespace

Result<std::string> Aes::Run(std::string_view data, bool encrypt) const
{
    if (key_.size() != kBlockSize) {
        return Failure{"the cipher key is not 16 bytes long"};
    }
    if (chained_ && iv_.size() != kBlockSize) {
        return Failure{"the initialisation vector is not 16 bytes long"};
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const EVP_CIPHER* cipher = chained_ ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
    std::string out(data.size() + kBlockSize, '\0');
    int length = 0;
    int tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key_), In(iv_), encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(out), &length, In(data),
                          static_cast<int>(data.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(out) + length, &tail)) {
        return Failure{encrypt ? "the data cannot be enciphered" : "the data cannot be deciphered"};
    }
    out.resize(static_cast<std::size_t>(length) + static_cast<std::size_t>(tail));
    return out;
}

std::string HmacSha1(std::string_view key, std::string_view data)
{
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned length = 0;
    HMAC(EVP_sha1(), In(key), static_cast<int>(key.size()), In(data), data.size(), Out(digest),
         &length);
    return digest.substr(0, length);
}

std::string Md5Hex(std::string_view data)
{
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned length = 0;
    EVP_Digest(In(data), data.size(), Out(digest), &length, EVP_md5(), nullptr);
    return ToHex(digest.substr(0, length));
}

std::string ToHex(std::string_view bytes)
{
    return Borrowed(bytes).toHex().toStdString();
}
std::string ToBase64(std::string_view bytes)
{
    return Borrowed(bytes).toBase64().toStdString();
}

Result<std::string> FromBase64(std::string_view text)
{
    const auto bytes =
        QByteArray::fromBase64Encoding(Borrowed(text), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes) {
        return Failure{"the text is not Base64"};
    }
    return bytes.decoded.toStdString();
}

std::string RandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system gives no random bytes");
    }
    return bytes;
}

std::string NewGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

} // namespace Engine
