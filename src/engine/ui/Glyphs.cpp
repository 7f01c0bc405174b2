/*
 * Draws each glyph once through the font port and packs it into shared square pages. Find answers
 * from the map or passes a fresh bitmap to Store, which has MakeRoom choose the spot. Pages fill
 * in shelves from the top down, each as high as its tallest glyph. Glyphs hold their page by
 * shared pointer, so dropping the map frees only pages that nothing else holds.
 */
#include "engine/ui/Glyphs.h"

#include "engine/core/Services.h"
#include "engine/scene/Stage.h"

#include <algorithm>

inline namespace Engine {

namespace {

constexpr int kPageSide = 1024;
/// Past this many pages the atlas starts afresh; an old page lasts while a label still shows it.
constexpr int kMaxPages = 6;
/// The clear pixels around each glyph, which keep its edges smooth when it is scaled or turned.
constexpr int kMargin = 1;

std::uint64_t Packed(const GlyphKey& key)
{
    // The character takes the low 32 bits; size and spread have 12 bits each, so both must stay
    // below 4096 or keys would collide.
    return static_cast<std::uint64_t>(key.font) << 56 |
           static_cast<std::uint64_t>(key.spread) << 44 |
           static_cast<std::uint64_t>(key.pixelSize) << 32 | key.character;
}

} // namespace

float Glyphs::Advance(Font font, char32_t character)
{
    const auto [entry, isNew] = advances_.try_emplace(Packed({font, character}));
    if (isNew) {
        entry->second = Port<FontPort>().Advance(font, character);
    }
    return entry->second;
}

Glyph Glyphs::Find(const GlyphKey& key)
{
    StartAfreshInNewScene();
    if (const auto known = glyphs_.find(Packed(key)); known != glyphs_.end()) {
        return known->second;
    }
    const Glyph glyph = Store(Port<FontPort>().Draw(key));
    // Added only after Store, which may clear the map when the pages run out. Blank glyphs are
    // kept too, and so are not drawn again.
    glyphs_.emplace(Packed(key), glyph);
    return glyph;
}

void Glyphs::StartAfreshInNewScene()
{
    if (sceneRoot_) {
        return;
    }
    sceneRoot_ = Service<Stage>().SceneRoot();
    glyphs_.clear();
    // Without a page, MakeRoom begins a new one and resets the shelves itself.
    page_.reset();
    pageCount_ = 0;
}

Glyph Glyphs::Store(const GlyphBitmap& bitmap)
{
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    if (bitmap.coverage.empty() || std::max(width, height) > kPageSide) {
        return {};
    }
    MakeRoom(width, height);

    std::vector<std::uint8_t> white(bitmap.coverage.size() * 4);
    for (std::size_t i = 0; i < white.size(); ++i) {
        white[i] = bitmap.coverage[i / 4];
    }
    page_->Write(shelfWidth_ + kMargin, shelfTop_ + kMargin, bitmap.width, bitmap.height, white);

    const Vec2 size(width, height);
    // Shelves count from the top but uv from the bottom: a padded height of 32 on the first shelf
    // gives y = 1024 - 0 - 32 = 992.
    const Vec2 corner(shelfWidth_, kPageSide - shelfTop_ - height);
    shelfWidth_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return {page_, Rect(corner / kPageSide, size / kPageSide),
            Rect(Vec2(bitmap.left - kMargin, bitmap.top + kMargin - height), size)};
}

void Glyphs::MakeRoom(int width, int height)
{
    if (shelfWidth_ + width > kPageSide) {
        shelfTop_ += shelfHeight_;
        shelfWidth_ = shelfHeight_ = 0;
    }
    // The current shelf is the lowest, so it may still grow for a taller glyph.
    if (page_ && shelfTop_ + height <= kPageSide) {
        return;
    }
    if (++pageCount_ > kMaxPages) {
        glyphs_.clear();
        pageCount_ = 1;
    }
    page_ = std::make_shared<Texture>(kPageSide, kPageSide);
    shelfTop_ = shelfWidth_ = shelfHeight_ = 0;
}

} // namespace Engine
