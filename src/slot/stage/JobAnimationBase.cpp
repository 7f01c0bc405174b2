#include "slot/stage/JobAnimationBase.h"

#include "engine/resources/Resources.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/presentation/SoldierSheet.h"

namespace {

constexpr int kCachedSheets = 20;

} // namespace

void JobAnimationBase::Initialize(const std::string& jobId)
{
    if (jobId.empty()) {
        return;
    }
    if (!textureLoader) {
        textureLoader = SingleCampaign::TextureLoader::Create("job_texture", kCachedSheets);
    }
    // On the loader, because a character is hidden and shown again as it appears.
    textureLoader->Start(textureLoader->LoadTexture(
        Lumbra::GlobalDefine::CreateConnectionUrl(""), "client_files/job", "job" + jobId + ".png",
        Owned(this, [this](const TexturePtr& sheet) { Initialize(sheet); })));
}

void JobAnimationBase::Initialize(const TexturePtr& sheet) const
{
    if (sheet && sheet != SingleCampaign::TextureLoader::InvisibleSmallTexture()) {
        const auto table = JsonArray::Parse(Resources::FindText("Text/sol_rect").value_or(""));
        frameOrder->Sol = SoldierSheet::Cut(sheet, SoldierRect::ReadTable(table));
    }
}
