/*
 * Checks hashing, encryption, compression and MessagePack against known results, by round trips,
 * and with damaged input. Functions that can fail return a result that tests as false, so tests
 * dereference it where success is expected and use `EXPECT_FALSE` where a refusal is.
 */
#include "engine/data/Compression.h"
#include "engine/data/Crypto.h"
#include "engine/data/MessagePack.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

using namespace std::string_literals;

TEST(Crypto, MatchesPublishedVectors)
{
    EXPECT_EQ(ToHex(HmacSha1("Jefe", "what do ya want for nothing?")),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(ToHex(HmacSha1({}, {})), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToBase64("fooba"), "Zm9vYmE=");
    EXPECT_EQ(*FromBase64("Zm9vYmE="), "fooba");
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926U);

    const std::string key = "\x2b\x7e\x15\x16\x28\xae\xd2\xa6\xab\xf7\x15\x88\x09\xcf\x4f\x3c";
    // The `s` suffix keeps the length of the literal. Without it the string would end at its
    // leading zero byte and be empty.
    const std::string iv = "\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f"s;
    const std::string block = "\x6b\xc1\xbe\xe2\x2e\x40\x9f\x96\xe9\x3d\x7e\x11\x73\x93\x17\x2a";
    const std::string chained = *Aes::Cbc(key, iv).Encrypt(block);
    // The known result covers one block, so the padding block that follows is left out of the
    // comparison.
    EXPECT_EQ(ToHex(chained.substr(0, 16)), "7649abac8119b246cee98e9b12e9197d");
    EXPECT_EQ(ToHex(Aes::Ecb(key).Encrypt(block)->substr(0, 16)),
              "3ad77bb40d7a3660a89ecaf32466ef97");
    // Input that already fills a block still gains a whole block of padding: 16 bytes become 32.
    EXPECT_EQ(chained.size(), 32U);
    EXPECT_EQ(*Aes::Cbc(key, iv).Decrypt(chained), block);
}

TEST(Crypto, GuidsAreFreshAndWellFormed)
{
    const std::string guid = NewGuid();
    ASSERT_EQ(guid.size(), 36U);
    for (std::size_t i = 0; i < guid.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        EXPECT_EQ(guid[i] == '-', dash) << guid;
        // Digits must be hexadecimal and in lower case.
        EXPECT_TRUE(dash || std::isxdigit(guid[i]) && !std::isupper(guid[i])) << guid;
    }
    EXPECT_NE(NewGuid(), guid);
}

TEST(Crypto, RefusesBadKeysAndDamagedData)
{
    const std::string key = "0123456789abcdef";
    const std::string sealed = *Aes::Ecb(key).Encrypt("text");
    EXPECT_EQ(*Aes::Ecb(key).Decrypt(sealed), "text");
    EXPECT_FALSE(Aes::Ecb("short").Encrypt("text"));
    EXPECT_FALSE(Aes::Cbc(key, "short").Encrypt("text"));
    // One byte short, the data is no longer a whole number of 16-byte blocks.
    EXPECT_FALSE(Aes::Ecb(key).Decrypt(sealed.substr(1)));
    EXPECT_FALSE(Aes::Ecb("another 16 bytes").Decrypt(sealed));
    EXPECT_FALSE(FromBase64("not base64!"));
}

TEST(Compression, ReadsRawStreamsAndNoticesDamage)
{
    // The stream is bare deflate data without a zlib or gzip header. It ends in a zero byte, which
    // the `s` suffix preserves.
    EXPECT_EQ(*Inflate("\xcb\x48\xcd\xc9\xc9\x07\x00"s), "hello");

    // Random bytes hardly compress while the long run shrinks to almost nothing, so one input
    // exercises both extremes.
    const std::string data = RandomBytes(50'000) + std::string(200'000, 'a');
    const std::string packed = Deflate(data);
    EXPECT_EQ(*Inflate(packed), data);
    EXPECT_FALSE(Inflate(packed.substr(0, packed.size() - 1)));
    // The second argument limits the unpacked size, and a limit one byte too small must refuse
    // rather than return a cut text.
    EXPECT_FALSE(Inflate(packed, data.size() - 1));
    EXPECT_FALSE(Inflate(""));
    EXPECT_FALSE(Inflate("<html>"));
}

TEST(MessagePack, ChoosesHeadersBySize)
{
    // Five bytes are enough to show the longest header tested, one type byte and a four-byte
    // length.
    const auto header = [](const JsonValue& value) {
        return ToHex(MessagePack::Pack(value).substr(0, 5));
    };
    // The sizes sit on the borders between header forms. A text of 31 bytes has its length inside
    // the type byte, 32 needs a separate length (0020 in hex), and 65,536 no longer fits in 16
    // bits.
    EXPECT_EQ(header(std::string(31, 'a')), "bf61616161");
    EXPECT_EQ(header(std::string(32, 'a')), "da00206161");
    EXPECT_EQ(header(std::string(65'536, 'a')), "db00010000");
    EXPECT_EQ(header(JsonArray(std::vector<JsonValue>(15))), "9fc0c0c0c0");
    EXPECT_EQ(header(JsonArray(std::vector<JsonValue>(16))), "dc0010c0c0");
}

TEST(MessagePack, UnpacksWhatItPackedAndRefusesTheRest)
{
    const JsonValue value =
        JsonObject{{"n", JsonArray{0, -32, -33, 128, 1e12, 0.5}}, {"b", true}, {"s", "兵"}};
    EXPECT_EQ(*MessagePack::Unpack(MessagePack::Pack(value)), value);
    for (const std::string& bytes :
         {""s, "\xdd\xff\xff\xff\xff"s, "\xdb\xff\xff\xff\xff"s, std::string(100'000, '\x91')}) {
        EXPECT_FALSE(MessagePack::Unpack(bytes));
    }
}

} // namespace
