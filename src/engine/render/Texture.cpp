#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

inline namespace Engine {
namespace {

constexpr std::size_t kPixelBytes = 4;

struct PictureFormat {
    std::string_view signature;
    const char* name;
};

/// What the pictures' files begin with, by the format that Qt reads them in.
constexpr std::array kFormats{PictureFormat{"\x89PNG\r\n\x1A\n", "png"},
                              PictureFormat{"\xFF\xD8\xFF", "jpeg"}};

/// Whether a JPEG's bytes reach the end of its last scan. Qt fills what a file cut short lacks
/// with grey and takes it for whole. No marker stands within a scan, so only in a whole file does
/// the last end-of-picture marker follow the last scan's start.
bool EndsItsScans(std::string_view jpeg)
{
    const std::size_t end = jpeg.rfind("\xFF\xD9");
    return end != std::string_view::npos && jpeg.find("\xFF\xDA", end) == std::string_view::npos;
}

/// Reads the pictures of PNG or JPEG bytes, once their header has been checked.
class PictureReader {
public:
    explicit PictureReader(std::string_view encoded)
    {
        const auto format = std::ranges::find_if(kFormats, [&](const PictureFormat& format) {
            return encoded.starts_with(format.signature);
        });
        if (format == kFormats.end()) {
            size_ = Failure{"not a PNG or JPEG picture"};
            return;
        }
        if (std::string_view(format->name) == "jpeg" && !EndsItsScans(encoded)) {
            size_ = Failure{"damaged picture: it ends before its last scan"};
            return;
        }
        buffer_.setData(encoded.data(), static_cast<int>(encoded.size()));
        reader_.setDevice(&buffer_);
        reader_.setFormat(format->name);
        const QSize size = reader_.size();
        if (std::max(size.width(), size.height()) > Texture::kMaxSide) {
            isTooLarge_ = true;
            size_ = Failure{fmt::format("picture too large: {} x {}", size.width(), size.height())};
        } else if (size.isEmpty()) {
            size_ = Failure{"damaged picture"};
        } else {
            size_ = size;
        }
    }

    /// What the header claims, if it can be believed.
    const Result<QSize>& Size() const { return size_; }
    /// Whether the header, read whole, claims more than a texture may hold.
    bool IsTooLarge() const { return isTooLarge_; }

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
    bool isTooLarge_ = false;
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
Result<std::vector<std::uint8_t>> DecodePixels(std::string_view encoded, int width, int height)
{
    const Result<QImage> image = DecodeImage(encoded);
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

struct Texture::Decoding {
    using Pixels = Result<std::vector<std::uint8_t>>;

    Decoding(Result<std::shared_ptr<const std::string>> encoded, int width, int height)
        : encoded_(std::move(encoded)), width_(width), height_(height)
    {
    }

    /// The decoding of a texture's bytes, which are read here if they are not in memory.
    static std::shared_ptr<Decoding> Of(const Texture& texture);
    /// Hands it to this launch's decoding threads, or decodes it here if there are none.
    static void Queue(const std::shared_ptr<Decoding>& decoding);

    bool IsDone() const
    {
        const std::scoped_lock lock(mutex_);
        return pixels_ || failure_;
    }
    /// Whether it is done and found the bytes not to hold the picture.
    bool IsDamaged() const
    {
        const std::scoped_lock lock(mutex_);
        return pixels_ && !*pixels_;
    }
    /// The decoded pixels: waited for while a thread decodes them, decoded here if none has begun.
    /// What the decoding threw is thrown here.
    Pixels Take()
    {
        if (Begin()) {
            return Decode();
        }
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return pixels_ || failure_; });
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        return std::move(*pixels_);
    }
    /// Claims it, so that nobody else decodes it; false if somebody has.
    bool Begin()
    {
        const std::scoped_lock lock(mutex_);
        return !std::exchange(hasBegun_, true);
    }
    /// Decodes it for whoever waits, once claimed.
    void Finish()
    {
        std::optional<Pixels> pixels;
        std::exception_ptr failure;
        try {
            pixels = Decode();
        } catch (...) {
            failure = std::current_exception();
        }
        const std::scoped_lock lock(mutex_);
        pixels_ = std::move(pixels);
        failure_ = std::move(failure);
        done_.notify_all();
    }

private:
    class Threads;

    Pixels Decode() const
    {
        return encoded_ ? DecodePixels(**encoded_, width_, height_) : Failure{encoded_.Error()};
    }

    const Result<std::shared_ptr<const std::string>> encoded_;
    const int width_;
    const int height_;
    mutable std::mutex mutex_;
    std::condition_variable done_;
    bool hasBegun_ = false;
    std::optional<Pixels> pixels_;
    std::exception_ptr failure_;
};

/// This launch's few threads, which decode pictures in the order asked for, so that many at once
/// wait their turn rather than each holding a thread and its memory at the same time. They end
/// with the launch, after the picture that each has in hand.
class Texture::Decoding::Threads {
public:
    Threads()
    {
        const unsigned count =
            std::clamp(std::thread::hardware_concurrency(), 2U, kMostThreads + 1);
        try {
            while (threads_.size() + 1 < count) {
                threads_.emplace_back([this] { Work(); });
            }
        } catch (const std::exception& error) {
            Log::Error("pictures decode on fewer threads: {}", error.what());
        }
    }

    Threads(const Threads&) = delete;
    Threads& operator=(const Threads&) = delete;

    ~Threads()
    {
        {
            const std::scoped_lock lock(mutex_);
            isEnding_ = true;
        }
        queued_.notify_all();
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }

    /// False if no thread can be had.
    bool Queue(const std::shared_ptr<Decoding>& decoding)
    {
        const std::scoped_lock lock(mutex_);
        if (threads_.empty()) {
            return false;
        }
        waiting_.push_back(decoding);
        queued_.notify_one();
        return true;
    }

private:
    /// One for each processor that the engine's own thread leaves, up to four.
    static constexpr unsigned kMostThreads = 4;

    void Work()
    {
        while (const std::shared_ptr<Decoding> decoding = Next()) {
            if (decoding->Begin()) {
                decoding->Finish();
            }
        }
    }

    /// The next one whose texture is still there; none once the launch ends.
    std::shared_ptr<Decoding> Next()
    {
        std::unique_lock lock(mutex_);
        while (true) {
            queued_.wait(lock, [this] { return isEnding_ || !waiting_.empty(); });
            if (isEnding_) {
                return nullptr;
            }
            std::shared_ptr<Decoding> decoding = waiting_.front().lock();
            waiting_.pop_front();
            if (decoding) {
                return decoding;
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable queued_;
    /// Those whose texture is gone by their turn are not decoded.
    std::deque<std::weak_ptr<Decoding>> waiting_;
    std::vector<std::thread> threads_;
    bool isEnding_ = false;
};

std::shared_ptr<Texture::Decoding> Texture::Decoding::Of(const Texture& texture)
{
    Result<std::shared_ptr<const std::string>> encoded = texture.encoded_;
    if (!texture.encoded_) {
        // Read here, as nothing but the decoding itself may run on another thread.
        Result<std::string> read = texture.readEncoded_();
        encoded = read ? Result<std::shared_ptr<const std::string>>(
                             std::make_shared<const std::string>(std::move(*read)))
                       : Failure{read.Error()};
    }
    return std::make_shared<Decoding>(std::move(encoded), texture.width_, texture.height_);
}

void Texture::Decoding::Queue(const std::shared_ptr<Decoding>& decoding)
{
    // Without a launch, as in a tool that only draws, there are no threads to end with it.
    if (!Services::Exists() || !Service<Threads>().Queue(decoding)) {
        decoding->Begin();
        decoding->Finish();
    }
}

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
    texture->encoded_ = std::make_shared<const std::string>(encoded);
    texture->canDecodeAgain_ = true;
    return TexturePtr(texture);
}

bool Texture::BeginsAsPicture(std::string_view bytes)
{
    return std::ranges::any_of(kFormats, [&](const PictureFormat& format) {
        return bytes.starts_with(format.signature) || format.signature.starts_with(bytes);
    });
}

bool Texture::IsTooLarge(std::string_view bytes)
{
    return PictureReader(bytes).IsTooLarge();
}

Result<TexturePtr> Texture::DecodeAside(std::string encoded)
{
    const Result<QSize> size = PictureReader(encoded).Size();
    if (!size) {
        return Failure{size.Error()};
    }
    auto texture = std::make_shared<Texture>(size->width(), size->height());
    texture->encoded_ = std::make_shared<const std::string>(std::move(encoded));
    texture->canDecodeAgain_ = true;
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
    if (pixels_.empty() && HasEncoded()) {
        DecodeDeferred();
    } else if (pixels_.empty()) {
        pixels_.resize(kPixelBytes * width_ * height_);
    }
    return pixels_;
}

void Texture::ReleasePixels() const
{
    if (canDecodeAgain_) {
        hasDecoded_ = hasDecoded_ || !pixels_.empty();
        std::vector<std::uint8_t>().swap(pixels_);
    }
}

void Texture::DecodeAhead() const
{
    if (pixels_.empty() && HasEncoded() && !decoding_) {
        decoding_ = Decoding::Of(*this);
        Decoding::Queue(decoding_);
    }
}

bool Texture::IsDecoded() const
{
    return !HasEncoded() || !pixels_.empty() || (decoding_ && decoding_->IsDone());
}

bool Texture::HasDecoded() const
{
    return hasDecoded_ || IsDecoded();
}

bool Texture::IsDamaged() const
{
    return isDamaged_ || (decoding_ && decoding_->IsDamaged());
}

void Texture::DecodeDeferred() const
{
    // Let go first, so that after a throw the next call decodes afresh.
    const std::shared_ptr<Decoding> decoding = std::exchange(decoding_, nullptr);
    // Ended, by now, even if it throws.
    hasDecoded_ = true;
    Result<std::vector<std::uint8_t>> decoded = (decoding ? decoding : Decoding::Of(*this))->Take();
    if (decoded) {
        pixels_ = std::move(*decoded);
        return;
    }
    Log::Error("cannot load a texture: {}", decoded.Error());
    pixels_.resize(kPixelBytes * width_ * height_);
    canDecodeAgain_ = false;
    isDamaged_ = true;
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
