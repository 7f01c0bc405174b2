#pragma once

#include "battle/common/link/IJsonHolder.h"
#include "engine/scene/Component.h"

/// Dresses the figure on its object in a job's sheet. A missing sheet is logged, and the first
/// job's stands in.
class SolderLoad : public Component {
public:
    /// With `canCache`, a sheet that has to be read is kept for everybody.
    void Initialize(const std::string& jobId, const IJsonHolder& link, bool canCache);
    void InitializeByCopy(const SolderLoad& other);
    /// Takes another job, without keeping its sheet for others.
    void SolderChange(const std::string& jobId) { Load(jobId, false); }

private:
    void Load(const std::string& jobId, bool canCache) const;

    std::vector<SoldierRect> solRect;
};
