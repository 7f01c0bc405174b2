#include "battle/guild/scene/PanelBuilders.h"

#include "battle/common/panels/ChangeVanguard.h"
#include "battle/common/panels/DeckChange.h"
#include "battle/common/panels/MessagePanels.h"
#include "battle/common/scene/HudBuilders.h"
#include "battle/guild/link/JsonHolder.h"
#include "battle/guild/panels/PVN_AssetsHolder.h"
#include "battle/guild/panels/PVN_WinConditionBoard.h"
#include "battle/guild/panels/ShowGuildMembers.h"
#include "battle/guild/scene/GuildScene.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "battle/guild/status/AbnormalSliderManager.h"
#include "battle/guild/status/AbnormalStatusController.h"
#include "battle/guild/status/SealCntxController.h"
#include "fortune/OmikujiManager.h"

namespace {

PlayerSource PlayerOf(const Ref<Main>& main, const Ref<UIBtnObjects>& screen)
{
    return [main, screen] {
        const JsonObject rowChange = main->Context.GetObject("party_sequence_change");
        return PlayerState{.id = main->playerID,
                           .sp = {main->sp, main->spMax},
                           .isVanguard = main->PlayerIsVangurad,
                           .isBattleTime = screen->IsBattleTime,
                           .rowChangeCost = rowChange.Get("use_sp").AsNumber()};
    };
}

Builder BuildHomeButton(Builder panel, std::string name, UIBtnObjects& screen)
{
    return panel.IconButton(std::move(name), TopLeft(60, 60).Inset(32, 26), Theme::Icon::Home)
        .OnClick(screen, &UIBtnObjects::HomeButtonPush);
}

void BuildMessages(const GuildScene& scene)
{
    GVGChatManager& chat = BuildChatPanel(scene.overlay, scene.link);
    chat.uiInput->submitted.Wire(chat, [&chat](const std::string&) { chat.Send(); });
    scene.screen.ChatPanel = chat.GetObject();
    scene.screen.LogPanel = BuildLogPanel(scene.overlay, scene.link).GetObject();
    BuildLogTab(*scene.screen.ChatPanel).OnClick(scene.screen, &UIBtnObjects::logOn);
    BuildChatTab(*scene.screen.LogPanel).OnClick(scene.screen, &UIBtnObjects::chatOn);
    BuildHomeButton(*scene.screen.ChatPanel, "HomeButtonChat", scene.screen);
}

void BuildFortune(const GuildScene& scene)
{
    auto& fortune = scene.canvas.Add<OmikujiManager>();
    fortune.Connector = scene.link;
    fortune.refused.Wire(scene.screen, &UIBtnObjects::ErrorPopUpOpen);
    Hud::BuildFortune(scene.overlay, scene.root, fortune);
    scene.screen.HomeButtonOmikuji =
        BuildHomeButton(*fortune.OmikujiPanel, "HomeButtonOmikuji", scene.screen);
}

} // namespace

void BuildPanels(const GuildScene& scene)
{
    UIBtnObjects& screen = scene.screen;
    const PlayerSource player = PlayerOf(scene.main, screen);

    scene.gameManager.Add<SealCntxController>();
    auto& effects = scene.gameManager.Add<AbnormalStatusController>();
    AbnormalSliderManager& slider = BuildEffectSlider(scene.overField, effects);
    screen.abnormalSliderManager = slider;
    // Aside from the open tray, where no status box or bar lies in the field's normal layout nor
    // in the one of the fallen side: the sign between the faces of the rear guards and the fallen
    // side's castle panel, and the call to arms at the left edge below the own combo count, both
    // clear of every fighter's picture too; the deck change, a little smaller and offered only
    // while the own side stands, between the faces of the two front fighters, as no place above
    // the tray is wide enough to clear all pictures.
    for (Object* deck :
         {&screen.FrontDeckChangeBtn->GetObject(), &screen.RearDeckChangeBtn->GetObject()}) {
        slider.AddRider(*deck, {0, 184}, 0.75);
    }
    slider.AddRider(screen.NotifyBtn->GetObject(), {-272, 310});
    slider.AddRider(scene.overField["StatusTouchScreen"]["Sign"].GetObject(), {-90, 331});

    auto& decks = scene.canvas.Add<DeckChange>();
    decks.connector = scene.link;
    decks.player = player;
    decks.openers = screen.DeckChangeOpeners();
    BuildDeckPanel(scene.overlay, decks);

    auto& partyOrder = scene.canvas.Add<ChangeVanguard>();
    partyOrder.connector = scene.link;
    partyOrder.player = player;
    BuildPartyOrderPanel(scene.overlay, partyOrder);
    screen.ChangeVanguardPanel = partyOrder.MainPanel;

    BuildMessages(scene);
    BuildFortune(scene);
    screen.m_showGuildMembers = BuildMemberPanel(scene.overlay, scene.link, player);
    screen.m_pvnWinConditionBoard = BuildConditionBoard(scene.overlay, scene.link);
    scene.gameManager.Add<PVN_AssetsHolder>().sprHeaderButton = Theme::Icon::Flag.Load();
}
