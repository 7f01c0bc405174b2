#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <array>

inline namespace Engine {
namespace {

constexpr std::size_t kPixelBytes = 4;

Result<QImage> DecodeImage(std::string_view encoded)
{
    const bool isPng = encoded.starts_with("\x89PNG");
    if (!isPng && !encoded.starts_with("\xFF\xD8")) {
        return Failure{"not a PNG or JPEG picture"};
    }
    QBuffer buffer;
    buffer.setData(encoded.data(), static_cast<int>(encoded.size()));
    QImageReader reader(&buffer, isPng ? "png" : "jpeg");
    const QSize size = reader.size();
    if (std::max(size.width(), size.height()) > Texture::kMaxSide) {
        return Failure{fmt::format("picture too large: {} x {}", size.width(), size.height())};
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return Failure{"damaged picture"};
    }
    // In place where Qt can, so that a large atlas is not held twice while it is converted.
    image.convertTo(QImage::Format_RGBA8888_Premultiplied);
    return image;
}

std::span<const std::uint8_t> PixelsOf(const QImage& image)
{
    return {image.constBits(), static_cast<std::size_t>(image.sizeInBytes())};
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

const TexturePtr& Texture::White()
{
    constexpr std::array<std::uint8_t, kPixelBytes> kWhite{255, 255, 255, 255};
    static const TexturePtr white = Filled(1, 1, kWhite);
    return white;
}

std::span<const std::uint8_t> Texture::Pixels() const
{
    if (pixels_.empty()) {
        pixels_.resize(kPixelBytes * width_ * height_);
        if (readEncoded_) {
            DecodeDeferred();
        }
    }
    return pixels_;
}

void Texture::ReleasePixels() const
{
    if (canDecodeAgain_) {
        std::vector<std::uint8_t>().swap(pixels_);
    }
}

void Texture::DecodeDeferred() const
{
    const Result<std::string> encoded = readEncoded_();
    const Result<QImage> image = encoded ? DecodeImage(*encoded) : Failure{encoded.Error()};
    if (!image) {
        Log::Error("cannot load a texture: {}", image.Error());
    } else if (image->size() != QSize(width_, height_)) {
        Log::Error("cannot load a texture: it is not {} x {}", width_, height_);
    } else {
        std::ranges::copy(PixelsOf(*image), pixels_.begin());
        return;
    }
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
