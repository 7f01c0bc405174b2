#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <chrono>

inline namespace Engine {
namespace {

constexpr std::size_t kPixelBytes = 4;

/// Reads the pictures of PNG or JPEG bytes, once their header has been checked.
class PictureReader {
public:
    explicit PictureReader(std::string_view encoded)
    {
        const bool isPng = encoded.starts_with("\x89PNG");
        if (!isPng && !encoded.starts_with("\xFF\xD8")) {
            size_ = Failure{"not a PNG or JPEG picture"};
            return;
        }
        buffer_.setData(encoded.data(), static_cast<int>(encoded.size()));
        reader_.setDevice(&buffer_);
        reader_.setFormat(isPng ? "png" : "jpeg");
        const QSize size = reader_.size();
        if (std::max(size.width(), size.height()) > Texture::kMaxSide) {
            size_ = Failure{fmt::format("picture too large: {} x {}", size.width(), size.height())};
        } else if (size.isEmpty()) {
            size_ = Failure{"damaged picture"};
        } else {
            size_ = size;
        }
    }

    /// What the header claims, if it can be believed.
    const Result<QSize>& Size() const { return size_; }

    Result<QImage> Read()
    {
        if (!size_) {
            return Failure{size_.Error()};
        }
        QImage image = reader_.read();
        if (image.isNull()) {
            return Failure{"damaged picture"};
        }
        // In place where Qt can, so that a large atlas is not held twice while it is converted.
        image.convertTo(QImage::Format_RGBA8888_Premultiplied);
        return image;
    }

private:
    QBuffer buffer_;
    QImageReader reader_;
    Result<QSize> size_ = Failure{""};
};

Result<QImage> DecodeImage(std::string_view encoded)
{
    return PictureReader(encoded).Read();
}

std::span<const std::uint8_t> PixelsOf(const QImage& image)
{
    return {image.constBits(), static_cast<std::size_t>(image.sizeInBytes())};
}

/// The pixels of a picture that must have that size. Touches nothing else, so that any thread can
/// run it.
Result<std::vector<std::uint8_t>> DecodePixels(const Result<std::string>& encoded, int width,
                                               int height)
{
    const Result<QImage> image = encoded ? DecodeImage(*encoded) : Failure{encoded.Error()};
    if (!image) {
        return Failure{image.Error()};
    }
    if (image->size() != QSize(width, height)) {
        return Failure{fmt::format("it is not {} x {}", width, height)};
    }
    const std::span<const std::uint8_t> pixels = PixelsOf(*image);
    return std::vector<std::uint8_t>(pixels.begin(), pixels.end());
}

TexturePtr Filled(int width, int height, std::span<const std::uint8_t> pixels)
{
    auto texture = std::make_shared<Texture>(width, height);
    texture->Write(0, 0, width, height, pixels);
    return texture;
}

} // namespace

Texture::Texture(int width, int height) : Texture(width, height, nullptr) {}

Texture::Texture(int width, int height, std::function<Result<std::string>()> readEncoded)
    : width_(std::clamp(width, 1, kMaxSide)),
      height_(std::clamp(height, 1, kMaxSide)),
      readEncoded_(std::move(readEncoded)),
      canDecodeAgain_(readEncoded_ != nullptr)
{
}

Result<TexturePtr> Texture::Decode(std::string_view encoded)
{
    const Result<QImage> image = DecodeImage(encoded);
    if (!image) {
        return Failure{image.Error()};
    }
    const auto texture = std::make_shared<Texture>(image->width(), image->height());
    texture->Write(0, 0, texture->width_, texture->height_, PixelsOf(*image));
    // The file is a small part of its pixels' size: keeping it lets the pixels go once uploaded.
    texture->readEncoded_ = [file = std::make_shared<const std::string>(encoded)] {
        return Result<std::string>(std::string(*file));
    };
    texture->canDecodeAgain_ = true;
    return TexturePtr(texture);
}

Result<TexturePtr> Texture::DecodeAside(std::string encoded)
{
    const Result<QSize> size = PictureReader(encoded).Size();
    if (!size) {
        return Failure{size.Error()};
    }
    const auto file = std::make_shared<const std::string>(std::move(encoded));
    auto texture = std::make_shared<Texture>(
        size->width(), size->height(), [file] { return Result<std::string>(std::string(*file)); });
    // A decoded picture has been written once; so has this, so that the host sends both alike.
    texture->revision_ = 1;
    texture->DecodeAhead();
    return TexturePtr(texture);
}

const TexturePtr& Texture::White()
{
    constexpr std::array<std::uint8_t, kPixelBytes> kWhite{255, 255, 255, 255};
    static const TexturePtr white = Filled(1, 1, kWhite);
    return white;
}

std::span<const std::uint8_t> Texture::Pixels() const
{
    if (pixels_.empty() && readEncoded_) {
        DecodeDeferred();
    } else if (pixels_.empty()) {
        pixels_.resize(kPixelBytes * width_ * height_);
    }
    return pixels_;
}

void Texture::ReleasePixels() const
{
    if (canDecodeAgain_) {
        std::vector<std::uint8_t>().swap(pixels_);
    }
}

void Texture::DecodeAhead() const
{
    if (pixels_.empty() && readEncoded_ && !decoding_.valid()) {
        decoding_ = std::async(std::launch::async, DecodePixels, readEncoded_(), width_, height_);
    }
}

bool Texture::IsDecoded() const
{
    return !readEncoded_ || !pixels_.empty() ||
           (decoding_.valid() &&
            decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

void Texture::DecodeDeferred() const
{
    Result<std::vector<std::uint8_t>> decoded =
        decoding_.valid() ? decoding_.get() : DecodePixels(readEncoded_(), width_, height_);
    if (decoded) {
        pixels_ = std::move(*decoded);
        return;
    }
    Log::Error("cannot load a texture: {}", decoded.Error());
    pixels_.resize(kPixelBytes * width_ * height_);
    canDecodeAgain_ = false;
}

void Texture::Write(int left, int top, int width, int height, std::span<const std::uint8_t> pixels)
{
    const std::size_t rowBytes = kPixelBytes * width;
    if (std::min({left, top, width, height}) < 0 || width > width_ - left ||
        height > height_ - top || pixels.size() != rowBytes * height) {
        throw std::out_of_range("the block does not fit the texture");
    }
    Pixels();
    canDecodeAgain_ = false;
    for (int row = 0; row < height; ++row) {
        std::copy_n(pixels.data() + rowBytes * row, rowBytes,
                    pixels_.data() + kPixelBytes * ((top + row) * width_ + left));
    }
    const bool hasChanges = changesSince_ != revision_;
    changedTop_ = hasChanges ? std::min(changedTop_, top) : top;
    changedBottom_ = hasChanges ? std::max(changedBottom_, top + height) : top + height;
    ++revision_;
}

Texture::Rows Texture::TakeChangedRows(int revision) const
{
    const Rows rows = revision == changesSince_ ? Rows{changedTop_, changedBottom_ - changedTop_}
                                                : Rows{0, height_};
    changesSince_ = revision_;
    changedTop_ = changedBottom_ = 0;
    return rows;
}

} // namespace Engine
