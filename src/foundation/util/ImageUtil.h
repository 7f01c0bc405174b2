#pragma once

#include "engine/render/Sprite.h"

/// Pictures from files and from the built-in content.
namespace ImageUtil {

Result<std::string> ReadBinaryFile(const std::string& path);
/// A PNG or JPEG file, at its own size.
Result<TexturePtr> ReadTexture(const std::string& path);
/// The sprite of that name in a sheet or atlas; none when there is no such sprite.
SpritePtr GetSprite(std::string_view resourcePath, std::string_view spriteName);

} // namespace ImageUtil
