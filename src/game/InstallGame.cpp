#include "game/InstallGame.h"

#include "battle/guild/scene/GuildScene.h"
#include "battle/pvp/scene/DuelScene.h"
#include "battle/raid/scene/RaidScene.h"
#include "battle/solo/scene/SoloScene.h"
#include "campaign/RegisterCampaign.h"
#include "fortune/run/OmikujiScene.h"
#include "foundation/RegisterFoundation.h"
#include "foundation/defines/GlobalDefine.h"
#include "shell/RegisterShell.h"
#include "shell/desktop/DesktopEdition.h"
#include "slot/RegisterSlot.h"
#include "tutorial/RegisterTutorial.h"

void Lumbra::InstallGame()
{
    RegisterFoundation();
    RegisterShell();
    RegisterCampaign();
    RegisterDuel();
    RegisterFortuneRun();
    RegisterGuildBattle();
    RegisterRaid();
    RegisterSlot();
    RegisterTutorial();
    RegisterSolo();

    Desktop::DesktopEdition::Install();
    LoadScene(ESceneNames::Title);
}
