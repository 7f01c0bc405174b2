/*
 * Converts whole files in memory between packed and plain form, and writes through FileManager
 * once the conversion is done.
 */
#include "foundation/content/GZipUtil.h"

#include "engine/data/Compression.h"
#include "foundation/content/FileManager.h"

namespace Lumbra {

using Orvell::FileManager::FileManager;

std::string_view GZipUtil::UnpackedPath(std::string_view path)
{
    // "/a/x.assetbundle.zip" gives "/a/x". The result is a view into the argument and must not
    // outlive its text.
    return path.ends_with(EXT) ? path.substr(0, path.size() - EXT.size()) : path;
}

Result<> GZipUtil::UnpackTo(const std::string& outputPath, std::string_view packed)
{
    // Inflated completely before anything is written, so damaged input never reaches the output
    // file.
    const Result<std::string> bytes = Inflate(packed);
    return bytes ? FileManager::WriteBinary(outputPath, *bytes) : Failure{bytes.Error()};
}

Result<> GZipUtil::Decomporess(const std::string& inputPath, const std::string& outputPath)
{
    const Result<std::string> packed = FileManager::ReadBinary(inputPath);
    return packed ? UnpackTo(outputPath, *packed) : Failure{packed.Error()};
}

Result<> GZipUtil::Compress(const std::string& inputPath, const std::string& outputPath)
{
    const Result<std::string> bytes = FileManager::ReadBinary(inputPath);
    return bytes ? FileManager::WriteBinary(outputPath, Deflate(*bytes)) : Failure{bytes.Error()};
}

} // namespace Lumbra
