#pragma once

namespace Lumbra {

/// Registers the templates that all scenes share.
void RegisterFoundation();

} // namespace Lumbra
