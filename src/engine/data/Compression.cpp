#include "engine/data/Compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <new>

inline namespace Engine {
namespace {

/// A negative window size asks for the raw format.
constexpr int kRawWindow = -MAX_WBITS;
constexpr std::size_t kChunkSize = 16384;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_streamp)>;

/// Feeds the whole input through `step` and gives its last status.
int Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, std::string_view input,
         std::string& out, std::size_t limit)
{
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::array<char, kChunkSize> chunk{};
    int status = Z_OK;
    while (status == Z_OK && out.size() <= limit) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = kChunkSize;
        status = step(&stream, flush);
        out.append(chunk.data(), kChunkSize - stream.avail_out);
    }
    return status;
}

} // namespace

std::string Deflate(std::string_view bytes)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindow, MAX_MEM_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const StreamGuard guard(&stream, deflateEnd);
    std::string packed;
    Pump(stream, deflate, Z_FINISH, bytes, packed, packed.max_size());
    return packed;
}

Result<std::string> Inflate(std::string_view packed, std::size_t limit)
{
    z_stream stream{};
    if (inflateInit2(&stream, kRawWindow) != Z_OK) {
        throw std::bad_alloc();
    }
    const StreamGuard guard(&stream, inflateEnd);
    std::string bytes;
    const int status = Pump(stream, inflate, Z_NO_FLUSH, packed, bytes, limit);
    if (bytes.size() > limit) {
        return Failure{"the packed data is too large"};
    }
    if (status != Z_STREAM_END) {
        return Failure{"the packed data is damaged or cut short"};
    }
    return bytes;
}

std::uint32_t Crc32(std::string_view bytes)
{
    return static_cast<std::uint32_t>(
        crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

} // namespace Engine
