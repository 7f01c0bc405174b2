/*
 * Fetches the frames of a job's soldier sheet and puts them on the soldier's sprite.
 * LoadFrameTable has to run before the first FramesOf, which hands the table to the loader that
 * cuts the sheet. PlayerLoad::Initialize then asks FramesOf by sheet name and runs again when a
 * torn sheet has arrived.
 */
#include "campaign/field/PlayerLoad.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "foundation/content/FileManager.h"
#include "foundation/presentation/FrameOrder.h"
#include "foundation/presentation/SoldierSheet.h"

#include <algorithm>

namespace SingleCampaign {

namespace {

constexpr std::size_t kIconFrame = 1;

} // namespace

void SoldierSheets::LoadFrameTable()
{
    using Orvell::FileManager::FileManager;
    const auto text = FileManager::ReadBinary(
        FileManager::GetPersistentDataPath("client_files/json/sol_rect.json"));
    solRectList = SoldierRect::ReadTable(JsonArray::Parse(text.ValueOr({})));
    if (solRectList.empty()) {
        Log::Error("sol_rect.json is missing or holds no frames");
    }
}

std::vector<SpritePtr> SoldierSheets::FramesOf(const std::string& sheetName,
                                               std::function<void()> onFetched)
{
    const auto cached = std::ranges::find(SoldierImgList, sheetName, &SpriteCache::name);
    if (cached != SoldierImgList.end()) {
        return cached->sprites;
    }
    const SoldierSheet::Sheet sheet =
        SoldierSheet::Load(sheetName, solRectList, std::move(onFetched));
    // A failed sheet is not put in the cache, so the next call for the same name tries to load it
    // again.
    if (!sheet.isFound) {
        if (!sheet.isComing) {
            Log::Error("The soldier sheet {} cannot be read", sheetName);
        }
        return {};
    }
    SoldierImgList.push_back({sheet.frames, sheetName});
    return sheet.frames;
}

void PlayerLoad::Initialize(std::string_view jobId, SoldierSheets& sheets)
{
    FrameOrder& frames = *GetObject().Get<FrameOrder>();
    const std::string name = SoldierSheet::NameOf(jobId);
    // Set before the frames are asked for, because the callback compares it: if the soldier takes
    // job B while the sheet of job A is still coming, A's arrival changes nothing.
    wanted = name;
    // The sheets belong to the scene's manager, which ends with this soldier's scene.
    frames.Sol = sheets.FramesOf(name, Owned(this, [this, name, job = std::string(jobId), &sheets] {
                                     if (wanted == name) {
                                         Initialize(job, sheets);
                                     }
                                 }));
    frames.SP_R = GetObject().Get<SpriteRenderer>();
    IconImg = frames.Sol.size() > kIconFrame ? frames.Sol[kIconFrame] : nullptr;
}

void PlayerLoad::DeleteTexture()
{
    // Empties this soldier's list only; the cache in SoldierSheets keeps its own for the others.
    GetObject().Get<FrameOrder>()->Sol.clear();
    GetObject().Get<SpriteRenderer>()->SetSprite(nullptr);
}

} // namespace SingleCampaign
