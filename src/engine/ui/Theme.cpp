/*
 * Makes pictures from resource paths, plain colours and tinted skins.
 */
#include "engine/ui/Theme.h"

#include "engine/resources/Resources.h"

inline namespace Engine {

Picture::Picture(std::string_view path) : sprite(Resources::GetSprite(path)) {}

// The texture is white, so the tint alone gives the colour.
Picture::Picture(Color color) : sprite(Sprite::Whole(Texture::White())), color(color) {}

SpritePtr Skin::Load() const
{
    return Resources::GetSprite(path);
}

Skin::operator Picture() const
{
    Picture picture(path);
    picture.color = color;
    return picture;
}

} // namespace Engine
