#pragma once

#include "engine/render/Sprite.h"

/// One cut soldier sheet under its name, such as "job012".
struct SpriteCache {
    std::vector<SpritePtr> sprites;
    std::string name;
};

/// What the battles keep of their pictures from one scene to the next.
class SpriteCacheList {
public:
    /// A boss's picture, with the file by which a later battle knows it again.
    struct BossPicture {
        std::string path;
        SpritePtr sprite;
    };

    static std::vector<SpriteCache>& SpriteList();
    /// The first sheet of that name, or null. Not for keeping.
    static const SpriteCache* Find(std::string_view name);
    /// Soldiers that still show a dropped sheet keep it for as long as they need it.
    static void ClearSpriteList() { SpriteList().clear(); }

    static BossPicture& BossCache();
    static BossPicture& BossRedCache();

private:
    std::vector<SpriteCache> sheets;
    BossPicture boss;
    BossPicture redBoss;
};
