#pragma once

#include "engine/core/Result.h"

#include <string_view>

namespace Lumbra {

/// Packs and unpacks bundle files. Despite the names, a packed file is one raw DEFLATE stream.
/// After a failure an earlier output file is still whole.
class GZipUtil {
public:
    static constexpr std::string_view EXT = ".assetbundle.zip";

    GZipUtil() = delete;

    /// Where a packed file's contents belong; any other path comes back as it is.
    static std::string_view UnpackedPath(std::string_view path);

    static Result<> UnpackTo(const std::string& outputPath, std::string_view packed);
    static Result<> Decomporess(const std::string& inputPath, const std::string& outputPath);
    static Result<> Compress(const std::string& inputPath, const std::string& outputPath);
};

} // namespace Lumbra
