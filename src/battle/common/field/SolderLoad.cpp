/*
 * Puts the frames of a job's sheet into the FrameOrder on the same object, from the shared sprite
 * list when they are there, otherwise by cutting the sheet with the frame table. Initialize or
 * InitializeByCopy has to come first, since they supply the table that later changes of job use.
 */
#include "battle/common/field/SolderLoad.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "foundation/presentation/FrameOrder.h"
#include "foundation/presentation/SoldierSheet.h"
#include "foundation/presentation/SpriteCacheList.h"

void SolderLoad::Initialize(const std::string& jobId, const IJsonHolder& link, bool canCache)
{
    solRect = link.SolRectList();
    Load(jobId, canCache);
}

void SolderLoad::InitializeByCopy(const SolderLoad& other)
{
    solRect = other.solRect;
    GetObject().Get<FrameOrder>()->Sol = other.GetObject().Get<FrameOrder>()->Sol;
}

void SolderLoad::Load(const std::string& jobId, bool canCache)
{
    std::vector<SpritePtr>& frames = GetObject().Get<FrameOrder>()->Sol;
    const std::string name = SoldierSheet::NameOf(jobId);
    // Set before the cache is tried, so that a cached job, too, makes an earlier sheet still on
    // its way step aside.
    wanted = name;
    if (const SpriteCache* cached = SpriteCacheList::Find(name)) {
        frames = cached->sprites;
        return;
    }
    const auto again = Owned(this, [this, jobId, canCache, name] {
        if (wanted == name) {
            Load(jobId, canCache);
        }
    });
    auto sheet = SoldierSheet::Load(name, solRect, again);
    if (!sheet.isFound && !sheet.isComing) {
        Log::Error("not found:{}", SoldierSheet::PathOf(name));
        sheet = SoldierSheet::Load(SoldierSheet::kFallbackName, solRect, again);
    }
    if (!sheet.isFound) {
        return;
    }
    frames = sheet.frames;
    if (canCache) {
        SpriteCacheList::SpriteList().push_back({frames, name});
    }
}
