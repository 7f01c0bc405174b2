#pragma once

#include "foundation/content/TextureLoader.h"

/// The slot's downloaded pictures.
namespace SlotPictures {

inline constexpr char kSymbolFolder[] = "client_files/slot/texture/symbols";

/// The picture as a sprite of its whole texture; none if the name is empty or refused, or if what
/// came is no picture, so that the caller keeps the one it shows.
Task<SpritePtr> Load(Ref<SingleCampaign::TextureLoader> loader, std::string folder,
                     std::string fileName);

} // namespace SlotPictures
