#pragma once

#include "engine/animation/Animator.h"
#include "foundation/content/TextureLoader.h"
#include "foundation/presentation/FrameOrder.h"

/// A soldier's figure: a job's sheet from the server, cut into frames and played by an animator.
class JobAnimationBase : public Component {
public:
    /// Takes the sheet of that job, with the id as it stands in the file's name.
    void Initialize(const std::string& jobId);
    /// Takes a sheet that is at hand.
    void Initialize(const TexturePtr& sheet) const;
    void Play(std::string_view state) const { m_animator->Play(state, 0); }

    Ref<FrameOrder> frameOrder;
    Ref<Animator> m_animator;

private:
    Ref<SingleCampaign::TextureLoader> textureLoader;
    /// How many sheets have been ordered by job id.
    int sheetOrders_ = 0;
};
