#pragma once

#include "engine/render/Sprite.h"
#include "foundation/presentation/SoldierRect.h"

/// The picture that holds all frames of one soldier job, and how every mode finds and cuts it.
namespace SoldierSheet {

inline constexpr float kPixelsPerUnit = 280;
/// The sheet for a job whose own is missing, in the modes that have a fallback.
inline constexpr char kFallbackName[] = "job001";

/// Job "5" has the sheet "job005", and job "1000" the sheet "job1000".
std::string NameOf(std::string_view jobId);
/// The full path of the downloaded sheet of that name.
std::string PathOf(std::string_view name);

/// One sprite for each entry of the table.
std::vector<SpritePtr> Cut(const TexturePtr& sheet, const std::vector<SoldierRect>& table);
/// What reading a sheet found.
struct Sheet {
    /// One frame for each entry of the table.
    std::vector<SpritePtr> frames;
    bool isFound = false;
    /// It was torn, and its fresh copy is on its way.
    bool isComing = false;
};
/// Reads and cuts the downloaded sheet of that name. It neither asks nor fills SpriteCacheList.
/// A torn sheet is fetched again, and `onFetched` runs once that has ended.
Sheet Load(std::string_view name, const std::vector<SoldierRect>& table,
           std::function<void()> onFetched = {});

} // namespace SoldierSheet
