#pragma once

#include "battle/common/link/IJsonHolder.h"
#include "engine/scene/Component.h"

/// Dresses the figure on its object in a job's sheet. A missing sheet is logged, and the first
/// job's stands in; a torn one is shown once it has been fetched again.
class SolderLoad : public Component {
public:
    /// With `canCache`, a sheet that has to be read is kept for everybody.
    void Initialize(const std::string& jobId, const IJsonHolder& link, bool canCache);
    void InitializeByCopy(const SolderLoad& other);
    /// Takes another job, without keeping its sheet for others.
    void SolderChange(const std::string& jobId) { Load(jobId, false); }

private:
    void Load(const std::string& jobId, bool canCache);

    std::vector<SoldierRect> solRect;
    /// The sheet of the job last asked for, which a sheet that comes later has to be.
    std::string wanted;
};
