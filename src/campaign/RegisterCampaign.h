#pragma once

namespace Lumbra {

/// Registers the co-op campaign's scene and the templates of its bundles.
void RegisterCampaign();

} // namespace Lumbra
