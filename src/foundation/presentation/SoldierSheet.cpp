#include "foundation/presentation/SoldierSheet.h"

#include "foundation/content/FileManager.h"
#include "foundation/util/ImageUtil.h"

#include <fmt/core.h>

namespace SoldierSheet {

std::string NameOf(std::string_view jobId)
{
    return jobId.empty() ? "job" : fmt::format("job{:0>3}", jobId);
}

std::string PathOf(std::string_view name)
{
    return Orvell::FileManager::FileManager::GetPersistentDataPath(
        fmt::format("client_files/job/{}.png", name));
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

Result<std::vector<SpritePtr>> Load(std::string_view name, const std::vector<SoldierRect>& table)
{
    const auto sheet = ImageUtil::ReadTexture(PathOf(name));
    if (!sheet) {
        return Failure{sheet.Error()};
    }
    return Cut(*sheet, table);
}

} // namespace SoldierSheet
