/*
 * Gives access to cut sheets and boss pictures held in one shared service object. Find returns a
 * pointer into the list itself, so adding or clearing sheets can leave it dangling.
 */
#include "foundation/presentation/SpriteCacheList.h"

#include "engine/core/Services.h"

#include <algorithm>

std::vector<SpriteCache>& SpriteCacheList::SpriteList()
{
    return Service<SpriteCacheList>().sheets;
}

const SpriteCache* SpriteCacheList::Find(std::string_view name)
{
    const auto found = std::ranges::find(SpriteList(), name, &SpriteCache::name);
    return found != SpriteList().end() ? &*found : nullptr;
}

SpriteCacheList::BossPicture& SpriteCacheList::BossCache()
{
    return Service<SpriteCacheList>().boss;
}

SpriteCacheList::BossPicture& SpriteCacheList::BossRedCache()
{
    return Service<SpriteCacheList>().redBoss;
}
