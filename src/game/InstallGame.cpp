#include "game/InstallGame.h"

#include "engine/scene/Scenes.h"

namespace Lumbra {

void InstallGame()
{
    Scenes::Register("Title", [](Object&) {});
    Scenes::Load("Title");
}

} // namespace Lumbra
