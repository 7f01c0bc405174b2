#pragma once

#include "engine/render/Sprite.h"

#include <map>
#include <optional>

inline namespace Engine {

class JsonObject;

/// Pictures and texts as the content build leaves them, found by path in any case and without the
/// file's extension. A picture is decoded when it is first drawn.
class Pack {
public:
    /// Gives the bytes of a file that the manifest names.
    using Reader = std::function<Result<std::string>(const std::string& file)>;

    /// A pack that holds nothing.
    Pack() = default;

    static Result<Pack> FromManifest(const JsonObject& manifest, Reader read);
    /// The pack in a folder that holds a `manifest.json`.
    static Result<Pack> FromFolder(const std::string& folder);

    SpritePtr FindSprite(std::string_view path) const;
    /// The sprites directly in a folder, in the order in which they were authored.
    std::vector<SpritePtr> Sprites(std::string_view folder) const;
    std::optional<std::string> FindText(std::string_view path) const;

private:
    Result<> AddSprites(const JsonObject& manifest);

    Reader read_;
    // All keyed in lower case.
    std::map<std::string, SpritePtr> sprites_;
    std::map<std::string, std::vector<SpritePtr>> folders_;
    std::map<std::string, std::string> textFiles_;
};

} // namespace Engine
