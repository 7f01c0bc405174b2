#pragma once

#include "foundation/presentation/SoldierRect.h"

/// What a soldier's sprite loader needs of any battle's server link.
class IJsonHolder {
public:
    /// Where each frame lies on a job's sheet.
    virtual const std::vector<SoldierRect>& SolRectList() const = 0;

protected:
    ~IJsonHolder() = default;
};
