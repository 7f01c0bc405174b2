#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "foundation/presentation/SoldierRect.h"
#include "foundation/presentation/SpriteCacheList.h"

namespace SingleCampaign {

/// The soldier sheets of one scene: each is read and cut once.
class SoldierSheets {
public:
    /// Reads the downloaded frame table. Without one, which is logged, soldiers stay blank.
    void LoadFrameTable();
    /// The frames of a job; none, with an error log, when its sheet cannot be read. A torn sheet
    /// gives none until it has been fetched again, which `onFetched` hears.
    std::vector<SpritePtr> FramesOf(const std::string& sheetName,
                                    std::function<void()> onFetched = {});

private:
    std::vector<SoldierRect> solRectList;
    std::vector<SpriteCache> SoldierImgList;
};

/// Dresses the soldier sprite on its object in the frames of a job.
class PlayerLoad : public Component {
public:
    /// A torn sheet is shown once it has been fetched again, if the soldier still wants it.
    void Initialize(std::string_view jobId, SoldierSheets& sheets);
    void DeleteTexture();

    /// The frame that serves as the member's icon.
    SpritePtr IconImg;

private:
    std::string wanted;
};

} // namespace SingleCampaign
