#include "foundation/presentation/SoldierSheet.h"

#include "engine/core/Services.h"
#include "foundation/content/FileManager.h"
#include "foundation/util/ImageUtil.h"

#include <fmt/core.h>

#include <map>

namespace SoldierSheet {
namespace {

/// The sheets that fighters show. Fighters of one job share one texture while any of them shows
/// it, also where a mode keeps no frames from one fighter to the next.
struct ShownSheets {
    struct Entry {
        std::size_t fileHash = 0;
        std::weak_ptr<const Texture> texture;
    };
    std::map<std::string, Entry, std::less<>> byPath;
};

Result<TexturePtr> ReadSheet(const std::string& path)
{
    const Result<std::string> bytes = ImageUtil::ReadBinaryFile(path);
    if (!bytes) {
        return Failure{bytes.Error()};
    }
    auto& sheets = Service<ShownSheets>().byPath;
    std::erase_if(sheets, [](const auto& entry) { return entry.second.texture.expired(); });
    // A sheet downloaded anew is another picture under the same name.
    const std::size_t fileHash = std::hash<std::string_view>()(*bytes);
    if (const auto shown = sheets.find(path);
        shown != sheets.end() && shown->second.fileHash == fileHash) {
        return shown->second.texture.lock();
    }
    Result<TexturePtr> sheet = Texture::Decode(*bytes);
    if (sheet) {
        sheets[path] = {fileHash, *sheet};
    }
    return sheet;
}

} // namespace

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
    const auto sheet = ReadSheet(PathOf(name));
    if (!sheet) {
        return Failure{sheet.Error()};
    }
    return Cut(*sheet, table);
}

} // namespace SoldierSheet
