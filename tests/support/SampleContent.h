/*
 * Builds small files in memory as byte strings, so that a test needs none on disk. PlainPng puts a
 * picture together chunk by chunk, with its checksums worked out here, while BundleFile wraps the
 * fixed picture and a note behind a manifest that describes them.
 */
#pragma once

#include "engine/data/Compression.h"
#include "engine/data/Crypto.h"
#include "engine/data/Json.h"

/// Tiny pictures and bundles for tests of whatever loads them.
namespace SampleContent {

/// 1 x 2: opaque red above half-transparent blue.
inline std::string Png()
{
    return *FromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAACCAYAAACZgbYnAAAAEElEQVR4"
                       "nGP4z8DwnwGIGwAReQN+7tuwwQAAAABJRU5ErkJggg==");
}

/// A plain grey picture of this size.
inline std::string PlainPng(std::uint32_t width, std::uint32_t height)
{
    // Highest byte first, as PNG stores its numbers: 258 becomes the bytes 0, 0, 1, 2.
    const auto word = [](std::uint32_t value) {
        std::string bytes;
        for (const int shift : {24, 16, 8, 0}) {
            bytes += static_cast<char>((value >> shift) & 0xff);
        }
        return bytes;
    };
    // The length counts the data alone, but the checksum covers the type as well.
    const auto chunk = [&](const std::string& type, const std::string& data) {
        return word(static_cast<std::uint32_t>(data.size())) + type + data +
               word(Crc32(type + data));
    };
    std::string rows;
    for (std::uint32_t row = 0; row < height; ++row) {
        // Each row is a filter byte of 0 and four bytes a pixel, alpha included: a 2 x 3 picture
        // takes 3 * 9 = 27 bytes.
        rows += '\0' + std::string(4 * std::size_t{width}, '\x7f');
    }
    // The Adler-32 sum of the uncompressed rows, which closes the zlib stream. Taking the
    // remainder at each step keeps both halves below 65521.
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const unsigned char byte : rows) {
        low = (low + byte) % 65521;
        high = (high + low) % 65521;
    }
    const std::string zlib = "\x78\x01" + Deflate(rows) + word((high << 16) | low);
    return std::string("\x89PNG\r\n\x1a\n") +
           chunk("IHDR", word(width) + word(height) + std::string{8, 6, 0, 0, 0}) +
           chunk("IDAT", zlib) + chunk("IEND", "");
}

/// A bundle file that holds the picture "Art/dot" and the text "Clips/note".
inline std::string BundleFile(const JsonArray& scenes = {}, const JsonArray& templates = {},
                              const std::string& note = "note")
{
    const JsonObject manifest{
        {"scenes", scenes},
        {"templates", templates},
        {"files", JsonArray{JsonObject{{"path", "page.png"}, {"size", Png().size()}},
                            JsonObject{{"path", "Clips/note.json"}, {"size", note.size()}}}},
        {"textures", JsonArray{JsonObject{{"path", "page.png"}, {"width", 1}, {"height", 2}}}},
        {"sprites", JsonArray{JsonObject{{"path", "Art/dot"},
                                         {"texture", "page.png"},
                                         {"rect", JsonArray{0, 1, 1, 1}},
                                         {"pivot", JsonArray{0, 1}},
                                         {"border", JsonArray{1, 2, 3, 4}},
                                         {"pixelsPerUnit", 50},
                                         {"density", 1}}}}};
    // The contents follow in the order of the manifest's "files" with nothing between them, so the
    // order and sizes there must match.
    return "LUMBRA-BUNDLE-1\n" + manifest.ToString() + "\n" + Png() + note;
}

} // namespace SampleContent
