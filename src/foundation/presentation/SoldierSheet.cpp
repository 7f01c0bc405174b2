/*
 * Leads from a job id to the sprites of its sheet: the id gives a name, the name a path among the
 * saved files, and the picture found there is cut by the shared frame table. Without a picture,
 * nothing is cut.
 */
#include "foundation/presentation/SoldierSheet.h"

#include "foundation/content/FileManager.h"
#include "foundation/content/SavedPictures.h"

#include <fmt/core.h>

namespace SoldierSheet {

std::string NameOf(std::string_view jobId)
{
    // Zeros pad the id on the left to three places, and a longer id stays whole: "12" gives
    // "job012".
    return jobId.empty() ? "job" : fmt::format("job{:0>3}", jobId);
}

namespace {

std::string SavedPathOf(std::string_view name)
{
    return fmt::format("client_files/job/{}.png", name);
}

} // namespace

std::string PathOf(std::string_view name)
{
    return Orvell::FileManager::FileManager::GetPersistentDataPath(SavedPathOf(name));
}

std::vector<SpritePtr> Cut(const TexturePtr& sheet, const std::vector<SoldierRect>& table)
{
    std::vector<SpritePtr> frames;
    frames.reserve(table.size());
    for (const SoldierRect& entry : table) {
        frames.push_back(Sprite::Cut(sheet,
                                     Rect(entry.rectX, entry.rectY, entry.width, entry.height),
                                     {entry.pivotX, entry.pivotY}, kPixelsPerUnit));
    }
    return frames;
}

Sheet Load(std::string_view name, const std::vector<SoldierRect>& table,
           std::function<void()> onFetched)
{
    const auto saved = Lumbra::SavedPictures::Read(SavedPathOf(name), std::move(onFetched));
    if (!saved.texture) {
        // The frames stay empty and isFound stays false, so the caller must check before it
        // indexes a frame.
        return {.isComing = saved.isComing};
    }
    return {.frames = Cut(saved.texture, table), .isFound = true};
}

} // namespace SoldierSheet
