/*
 * Reads files as raw bytes or decoded textures, and finds sprites by a joined name such as
 * "menu/icons/star".
 */
#include "foundation/util/ImageUtil.h"

#include "engine/data/Files.h"
#include "engine/resources/Resources.h"

#include <fmt/core.h>

namespace ImageUtil {

Result<std::string> ReadBinaryFile(const std::string& path)
{
    return Files::Read(path);
}

Result<TexturePtr> ReadTexture(const std::string& path)
{
    const auto bytes = ReadBinaryFile(path);
    // A failed read keeps its own error, and decoding is not attempted.
    return bytes ? Texture::Decode(*bytes) : Failure{bytes.Error()};
}

SpritePtr GetSprite(std::string_view resourcePath, std::string_view spriteName)
{
    return Resources::FindSprite(fmt::format("{}/{}", resourcePath, spriteName));
}

} // namespace ImageUtil
