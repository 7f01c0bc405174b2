#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

inline namespace Engine {

/// Pictures, texts and templates by path, ignoring case and leaving out the file's extension. The
/// current scene's bundle is searched first, then the other bundles, then the built-in content.
namespace Resources {

/// None when there is no such picture.
SpritePtr FindSprite(std::string_view path);
/// Like FindSprite, for a picture that has to be there: a missing one is logged.
SpritePtr GetSprite(std::string_view path);
/// The frames of a sheet or the pictures of an atlas: those directly in a folder, as authored.
std::vector<SpritePtr> Sprites(std::string_view folder);

/// The contents of a table, clip or any other file that is not a picture.
std::optional<std::string> FindText(std::string_view path);

void RegisterTemplate(std::string_view path, Template build);
/// Empty when none is registered.
Template FindTemplate(std::string_view path);
/// Makes an object of a template, named after the last part of the path. Throws for an unknown one.
Object& Instantiate(std::string_view path, const Ref<Object>& parent = {});

/// Lets go of what only the scenes that are gone still hold: the pages of the text atlas. All else
/// goes with its last user, and the host drops its copies of the pictures that no longer show.
void ReleaseUnused();

} // namespace Resources

} // namespace Engine
