#include "slot/stage/JobAnimationBase.h"

#include "engine/resources/Resources.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/presentation/SoldierSheet.h"

#include <algorithm>

namespace {

constexpr int kCachedSheets = 20;

/// Whether every frame of the table lies on the picture, as on a soldier's sheet.
bool HoldsAllFrames(const Texture& picture, const std::vector<SoldierRect>& table)
{
    return std::ranges::all_of(table, [&picture](const SoldierRect& frame) {
        return frame.rectX >= 0 && frame.rectY >= 0 &&
               frame.rectX + frame.width <= picture.Width() &&
               frame.rectY + frame.height <= picture.Height();
    });
}

} // namespace

void JobAnimationBase::Initialize(const std::string& jobId)
{
    if (jobId.empty()) {
        return;
    }
    if (!textureLoader) {
        textureLoader = SingleCampaign::TextureLoader::Create("job_texture", kCachedSheets);
        // A character shows up in the frame that the spin's answer arrives in, already a busy one.
        textureLoader->decodesAside = true;
    }
    // A sheet ordered earlier may come later, as one that is downloaded or decoded where this one
    // is at hand: only the last one ordered is shown.
    const int order = ++sheetOrders_;
    // On the loader, because a character is hidden and shown again as it appears.
    textureLoader->Start(textureLoader->LoadTexture(
        Lumbra::GlobalDefine::CreateConnectionUrl(""), "client_files/job", "job" + jobId + ".png",
        Owned(this, [this, order](const TexturePtr& sheet) {
            if (order == sheetOrders_) {
                Initialize(sheet);
            }
        })));
}

void JobAnimationBase::Initialize(const TexturePtr& sheet) const
{
    if (!sheet || sheet == SingleCampaign::TextureLoader::InvisibleSmallTexture()) {
        return;
    }
    const auto table =
        SoldierRect::ReadTable(JsonArray::Parse(Resources::FindText("Text/sol_rect").value_or("")));
    // Another picture cut by the table would show as blocks of its edge; it counts as missing.
    if (HoldsAllFrames(*sheet, table)) {
        frameOrder->Sol = SoldierSheet::Cut(sheet, table);
    }
}
