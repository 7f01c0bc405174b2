#pragma once

#include "engine/core/Math.h"
#include "engine/core/Result.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

class Texture;
/// Textures are shared: one lasts for as long as anything shows or keeps it.
using TexturePtr = std::shared_ptr<const Texture>;

/// A picture in memory: four bytes a pixel (RGBA, colour multiplied by alpha), top row first.
class Texture {
public:
    /// Larger pictures are refused, so that a hostile header cannot claim gigabytes.
    static constexpr int kMaxSide = 4096;

    /// A fully transparent texture, to be filled with Write.
    Texture(int width, int height);
    /// A texture that fetches and decodes its PNG or JPEG bytes when its pixels are first needed.
    /// If that fails, the error is logged and the texture stays transparent.
    Texture(int width, int height, std::function<Result<std::string>()> readEncoded);

    /// Decodes the bytes of a PNG or JPEG file.
    static Result<TexturePtr> Decode(std::string_view encoded);
    /// Whether the bytes begin as those of a file that Decode reads, or are too few to tell: what a
    /// write cut short leaves of a picture.
    static bool BeginsAsPicture(std::string_view bytes);
    /// Whether the bytes are those of a PNG or JPEG whose header gives it a side over kMaxSide,
    /// which Decode refuses however whole the file is.
    static bool IsTooLarge(std::string_view bytes);
    /// A picture whose bytes decode on another thread from now on, so that even a large one costs
    /// the frames nothing; only the header is read here. Whether the rest is damaged shows once it
    /// is decoded; if its pixels are needed all the same, the error is logged, and the texture
    /// stays transparent.
    static Result<TexturePtr> DecodeAside(std::string encoded);
    /// One white pixel, for plain colour.
    static const TexturePtr& White();

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return Vec2(width_, height_); }
    std::span<const std::uint8_t> Pixels() const;
    /// Has the pixels decoded on another thread if they are not in memory, so that several
    /// pictures decode at once; a few threads of the World take them in turn, and without a World
    /// they are decoded here and now. Pixels waits for a decoding under way, and does one itself
    /// that has not begun.
    void DecodeAhead() const;
    /// Whether Pixels would give them without decoding, or without waiting for DecodeAhead. False
    /// again once the pixels are released.
    bool IsDecoded() const;
    /// Whether the bytes have been decoded, even if the pixels were released since: what whoever
    /// waits for a decoding to end asks.
    bool HasDecoded() const;
    /// Whether decoding has found that the bytes do not hold this picture. Known once HasDecoded.
    bool IsDamaged() const;
    /// Frees the pixels of a picture that can decode them again, once the host holds its own copy;
    /// the next call of Pixels decodes them anew. A texture that was written to keeps its pixels.
    void ReleasePixels() const;

    /// Replaces a block of pixels. Throws unless it lies inside and `pixels` fills it exactly.
    void Write(int left, int top, int width, int height, std::span<const std::uint8_t> pixels);
    /// Changes with every Write, so that the host uploads a texture only when it has to.
    int Revision() const { return revision_; }

    /// A band of whole rows, from the top.
    struct Rows {
        int top = 0;
        int count = 0;
    };
    /// The rows that Writes have changed since `revision`, so that the host can send only those;
    /// all rows if that is not known. Starts counting changes afresh, so there is one such caller.
    Rows TakeChangedRows(int revision) const;

private:
    /// A decoding that the decoding threads take in turn.
    struct Decoding;

    bool HasEncoded() const { return encoded_ || readEncoded_; }
    void DecodeDeferred() const;

    int width_;
    int height_;
    int revision_ = 0;
    mutable std::vector<std::uint8_t> pixels_;
    /// Where the PNG or JPEG bytes come from: kept in memory, or read when needed.
    std::shared_ptr<const std::string> encoded_;
    std::function<Result<std::string>()> readEncoded_;
    mutable std::shared_ptr<Decoding> decoding_;
    /// False once written to, or once the bytes turned out not to hold this picture.
    mutable bool canDecodeAgain_ = false;
    mutable bool isDamaged_ = false;
    mutable bool hasDecoded_ = false;
    /// The rows written to since that revision.
    mutable int changesSince_ = 0;
    mutable int changedTop_ = 0;
    mutable int changedBottom_ = 0;
};

} // namespace Engine
