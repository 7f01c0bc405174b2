/*
 * Decodes MP3 bytes in memory to stereo float frames with libmpg123. The constructor lets the
 * library read through callbacks over `cursor_`, and sets the sample rate only if the stream opens
 * and has a format. At serves frames from one decoded block, which DecodeFrom refills when the
 * index lies outside it.
 */
#include "engine/audio/Mp3Decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>

inline namespace Engine {
namespace {

constexpr std::size_t kBlockFrames = 2048;

void AskForStereoFloats(mpg123_handle* handle)
{
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO, 0);
    // Clearing the formats first leaves stereo floats as the only output, which is what lets
    // mpg123_read write straight into AudioFrames.
    mpg123_format_none(handle);
    constexpr long kAnyRate = 0;
    mpg123_format2(handle, kAnyRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
}

} // namespace

Mp3Decoder::Mp3Decoder(std::string_view bytes)
    : cursor_{bytes}, handle_(mpg123_new(nullptr, nullptr), &mpg123_delete)
{
    const auto read = [](void* file, void* out, std::size_t size) -> ssize_t {
        Cursor& cursor = *static_cast<Cursor*>(file);
        // Copies at most what is left; zero bytes tell the library that the data has ended.
        const std::size_t copied = cursor.bytes.copy(static_cast<char*>(out), size, cursor.offset);
        cursor.offset += copied;
        return static_cast<ssize_t>(copied);
    };
    const auto seek = [](void* file, off_t offset, int from) -> off_t {
        Cursor& cursor = *static_cast<Cursor*>(file);
        const off_t size = std::ssize(cursor.bytes);
        offset += from == SEEK_END   ? size
                  : from == SEEK_CUR ? static_cast<off_t>(cursor.offset)
                                     : 0;
        if (offset < 0 || offset > size) {
            return -1;
        }
        cursor.offset = static_cast<std::size_t>(offset);
        return offset;
    };

    AskForStereoFloats(handle_.get());
    mpg123_replace_reader_handle(handle_.get(), read, seek, nullptr);
    long rate = 0;
    // The library keeps the pointer to `cursor_`, so the decoder must stay at its address, and the
    // bytes must outlive it.
    if (mpg123_open_handle(handle_.get(), &cursor_) == MPG123_OK &&
        mpg123_getformat(handle_.get(), &rate, nullptr, nullptr) == MPG123_OK) {
        sampleRate_ = static_cast<int>(rate);
    }
}

std::int64_t Mp3Decoder::CountFrames()
{
    // The scan goes through the whole stream, as the length may otherwise be an estimate.
    const bool readable = sampleRate_ > 0 && mpg123_scan(handle_.get()) == MPG123_OK;
    return readable ? mpg123_length(handle_.get()) : 0;
}

AudioFrame Mp3Decoder::At(std::int64_t index)
{
    if (index < blockStart_ || index >= blockStart_ + std::ssize(block_)) {
        DecodeFrom(index);
    }
    return block_[static_cast<std::size_t>(index - blockStart_)];
}

void Mp3Decoder::DecodeFrom(std::int64_t index)
{
    // Reading on in order needs no seek, since the library already stands at `index`.
    if (index != blockStart_ + std::ssize(block_)) {
        block_.clear();
        mpg123_seek(handle_.get(), index, SEEK_SET);
    }
    // The last frame stays: a reader that interpolates comes back to it.
    const std::ptrdiff_t kept = std::min<std::ptrdiff_t>(std::ssize(block_), 1);
    block_.erase(block_.begin(), block_.end() - kept);
    // After frames 0 to 2047, asking for 2048 keeps frame 2047 in front and makes the block 2049
    // long. New frames that the read does not fill stay silent.
    block_.resize(block_.size() + kBlockFrames);
    blockStart_ = index - kept;

    std::size_t decodedBytes = 0;
    mpg123_read(handle_.get(), block_.data() + kept, kBlockFrames * sizeof(AudioFrame),
                &decodedBytes);
}

} // namespace Engine
