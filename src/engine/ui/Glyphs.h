#pragma once

#include "engine/ports/FontPort.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

#include <unordered_map>

inline namespace Engine {

/// A character's picture in the atlas.
struct Glyph {
    /// None for a blank character.
    TexturePtr page;
    Rect uv;
    /// In pixels from the pen.
    Rect area;
};

/// Remembers what the font port answered, as `Service<Glyphs>()`. The pictures of all fonts and
/// sizes share a few textures, so that a screen's labels are drawn together. Each scene starts the
/// pictures afresh: the pages of a scene that is gone last only while a label still shows them.
class Glyphs {
public:
    /// As a fraction of the font size.
    float Advance(Font font, char32_t character);
    Glyph Find(const GlyphKey& key);
    /// Lets go of the pages now when the scene that made them is gone, not at the next scene's
    /// first letter.
    void StartAfreshInNewScene();

    /// How many texts have been laid out since launch.
    int layoutCount = 0;

private:
    Glyph Store(const GlyphBitmap& bitmap);
    void MakeRoom(int width, int height);

    std::unordered_map<std::uint64_t, float> advances_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::shared_ptr<Texture> page_;
    Ref<Object> sceneRoot_;
    int pageCount_ = 0;
    int shelfTop_ = 0;
    int shelfWidth_ = 0;
    int shelfHeight_ = 0;
};

} // namespace Engine
