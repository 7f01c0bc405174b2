#pragma once

#include "engine/core/Services.h"
#include "engine/ports/DevicePort.h"

/// The measures of the screen that the login reports.
namespace Lumbra::NativeUILayoutParams {

/// The height of the system's bars.
inline double GetSystemUiHeight()
{
    return Port<DevicePort>().Info().systemUiHeight;
}

inline double GetDensityDpi()
{
    return Port<DevicePort>().Info().densityDpi;
}

} // namespace Lumbra::NativeUILayoutParams
