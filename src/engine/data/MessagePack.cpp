/*
 * Writes a `JsonValue` as MessagePack by walking it recursively and appending to one string.
 * `PutValue` picks the form by the value's kind. A container writes a header with its element
 * count and then its contents, so nothing has to be patched afterwards. Markers, sizes and numbers
 * all go through `Put`, which fixes the byte order.
 */
#include "engine/data/MessagePack.h"

#include <bit>
#include <limits>
#include <utility>

inline namespace Engine {
namespace {

/// The markers of one kind of sized value; the 32-bit marker follows the 16-bit one.
struct SizedForm {
    std::uint8_t fixed;
    std::size_t fixedLimit;
    std::uint8_t wide;
};

constexpr SizedForm kMap{.fixed = 0x80, .fixedLimit = 16, .wide = 0xDE};
constexpr SizedForm kArray{.fixed = 0x90, .fixedLimit = 16, .wide = 0xDC};
constexpr SizedForm kString{.fixed = 0xA0, .fixedLimit = 32, .wide = 0xDA};
constexpr std::uint8_t kNil = 0xC0;
constexpr std::uint8_t kFalse = 0xC2;
constexpr std::uint8_t kTrue = 0xC3;
constexpr std::uint8_t kFloat64 = 0xCB;
constexpr std::uint8_t kInt32 = 0xD2;
constexpr std::uint8_t kInt64 = 0xD3;
constexpr int kLowestFixedInt = -32;
constexpr int kHighestFixedInt = 127;

/// Writes a marker byte and then the low `width` bytes of `bits`, most significant first.
void Put(std::string& out, std::uint64_t marker, std::uint64_t bits = 0, int width = 0)
{
    out += static_cast<char>(marker);
    for (int byte = width - 1; byte >= 0; --byte) {
        // The cast keeps the low byte of the shifted value: the size 300 with width 2 gives 0x01,
        // then 0x2C.
        out += static_cast<char>(bits >> (8 * byte));
    }
}

void PutHeader(std::string& out, const SizedForm& form, std::size_t size)
{
    // A small size is added into the marker itself: an array of 3 items starts with 0x93. A text
    // of 40 bytes is past its limit of 32 and gives 0xDA 0x00 0x28.
    if (size < form.fixedLimit) {
        Put(out, form.fixed + size);
    } else if (size <= std::numeric_limits<std::uint16_t>::max()) {
        Put(out, form.wide, size, 2);
    } else {
        Put(out, form.wide + 1U, size, 4);
    }
}

void PutString(std::string& out, std::string_view text)
{
    // The size counts bytes, not characters.
    PutHeader(out, kString, text.size());
    out += text;
}

void PutNumber(std::string& out, const JsonValue& value)
{
    const std::int64_t whole = value.AsLong();
    const auto bits = static_cast<std::uint64_t>(whole);
    // A number with a fraction differs from any whole number and is written as a double; 2.0
    // equals 2 and takes the integer path.
    if (static_cast<double>(whole) != value.AsNumber()) {
        Put(out, kFloat64, std::bit_cast<std::uint64_t>(value.AsNumber()), 8);
    } else if (whole >= kLowestFixedInt && whole <= kHighestFixedInt) {
        // The low byte is already the whole encoding, so the number is its own marker: 5 gives
        // 0x05 and -1 gives 0xFF.
        Put(out, bits);
    } else if (std::in_range<std::int32_t>(whole)) {
        Put(out, kInt32, bits, 4);
    } else {
        Put(out, kInt64, bits, 8);
    }
}

void PutValue(std::string& out, const JsonValue& value)
{
    if (const JsonObject object = value.AsObject()) {
        PutHeader(out, kMap, static_cast<std::size_t>(object.Count()));
        for (const auto& [key, member] : object) {
            PutString(out, key);
            PutValue(out, member);
        }
    } else if (const JsonArray array = value.AsArray()) {
        PutHeader(out, kArray, static_cast<std::size_t>(array.Length()));
        for (const JsonValue& item : array) {
            PutValue(out, item);
        }
    } else if (value.IsNumber()) {
        PutNumber(out, value);
    } else if (value.IsBoolean()) {
        Put(out, value.AsBoolean() ? kTrue : kFalse);
    } else if (value.IsNull()) {
        Put(out, kNil);
    } else {
        PutString(out, value.AsText());
    }
}

} // namespace

std::string MessagePack::Pack(const JsonValue& value)
{
    std::string out;
    PutValue(out, value);
    return out;
}

} // namespace Engine
