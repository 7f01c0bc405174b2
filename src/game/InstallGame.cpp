#include "game/InstallGame.h"

#include "campaign/RegisterCampaign.h"
#include "fortune/run/OmikujiScene.h"
#include "foundation/RegisterFoundation.h"
#include "foundation/defines/GlobalDefine.h"
#include "shell/RegisterShell.h"
#include "shell/desktop/DesktopEdition.h"
#include "slot/RegisterSlot.h"

void Lumbra::InstallGame()
{
    RegisterFoundation();
    RegisterShell();
    RegisterCampaign();
    RegisterFortuneRun();
    RegisterSlot();

    Desktop::DesktopEdition::Install();
    LoadScene(ESceneNames::Title);
}
