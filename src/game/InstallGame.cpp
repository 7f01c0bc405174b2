#include "game/InstallGame.h"

#include "foundation/RegisterFoundation.h"
#include "foundation/defines/GlobalDefine.h"
#include "shell/RegisterShell.h"
#include "shell/desktop/DesktopEdition.h"

void Lumbra::InstallGame()
{
    RegisterFoundation();
    RegisterShell();

    Desktop::DesktopEdition::Install();
    LoadScene(ESceneNames::Title);
}
