/*
 * Runs the duel on the client: it takes contexts from the link and spreads them over the
 * formation, the cards, the arts and the gauges. Initialize has to come first, as it fills the
 * arts, builds the formation and keeps the base power that later drawing uses. Each later context
 * enters through AutoRefresh or FactCallbackRefresh. Cards and fighters are updated at once, while
 * the gauges wait for needsRedraw to be seen in OnUpdate.
 */
#include "battle/pvp/screen/PVMain.h"

#include "battle/common/FighterLayout.h"
#include "battle/common/screen/EternalArts.h"
#include "battle/pvp/field/PVFormation.h"
#include "battle/pvp/link/PVJsonHolder.h"
#include "battle/pvp/screen/PVBtnReceiver.h"
#include "battle/pvp/screen/PVPanels.h"
#include "engine/core/Time.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/defines/TipsDataStore.h"
#include "foundation/platform/ReceivedParameter.h"
#include "foundation/sound/Cue.h"
#include "foundation/sound/SoundManager.h"
#include "shell/Navigation.h"

using namespace Lumbra;

void PVMain::OnStart()
{
    SoundManager::Instance().SetupAudioListener();
    Time::SetTargetFrameRate(GlobalDefine::BATTLE_SCENE_TARGET_FRAME_RATE);
    Navigation::PushCurrentScene();

    using Kind = TipsDataStore::ETipsTypes;
    const ReceivedParameter parameters = ReceivedParameter::Take();
    const std::string status = parameters.Get("battle_status");
    // Another status keeps the tip that BuildDuel has set. With no status at all, the object
    // around the tip is hidden below.
    if (status == OlderScreen::kWithFortunes || status == OlderScreen::kWithRecovery) {
        loading.LoadingTipsText->SetText(
            TipsDataStore::GetTips(status == OlderScreen::kWithFortunes ? Kind::Gvg : Kind::Pvp));
    }
    loading.LoadingTipsText->GetObject().Parent()->SetActive(parameters.Has("battle_status"));
}

void PVMain::OnUpdate()
{
    Navigation::GoBackOnBackKey();
    // The flag is cleared as it is read, so several contexts within one frame cost a single
    // Redraw, and a request made during Redraw is kept for the next frame.
    if (std::exchange(needsRedraw, false)) {
        Redraw();
    }
}

void PVMain::Initialize()
{
    AllData->GetScenedata();
    Context = AllData->context;
    needsRedraw = true;

    const JsonObject status = Context.GetObject("status");
    playerID = status.GetObject("player").GetInt("uid");
    // Kept apart from Context, which each refresh replaces; Redraw puts it back into the
    // vanguard's data.
    basePower = status.GetObject("vanguard").GetObject("default_status");
    PVBtnReceiver& screen = *uiManager;
    for (const JsonObject& entry : status.GetArray("art").Objects()) {
        // A duel leaves it to the server to refuse an art that has been used.
        screen.artPanel->artsData.emplace_back(ArtData::Read(entry)).isGuildAlreadyUsed = false;
    }
    formation->Build();
    screen.skillPanel->Fill(Context.GetObject("deck").GetArray("card_list"),
                            {.isStaggered = false});
    // A card may be used before the first poll is answered.
    sp = screen.skillPanel->SpLeft(Context, "gvg_sp");
    screen.NotifyBtn->SetActive(Context.GetBoolean("notification"));
    screen.UIPositionSet(status.GetObject("player").GetInt("position"));
    screen.ShowGuilds(Context);
    screen.older.StatusScreen->SetActive(false);
    screen.StartTimer();
    // The field is drawn in the frames that follow: the context, then the scene's parameters with
    // the background, and the soldiers' pictures.
    Start(LiftWhenReady(loading, [this] {
        return !needsRedraw && IsFieldDrawn({formation->lhsList, formation->rhsList});
    }));
}

// FactCallbackRefresh runs first because it replaces Context, from which the arts and eternals
// below are read.
void PVMain::AutoRefresh()
{
    FactCallbackRefresh();
    const JsonObject status = Context.GetObject("status");
    // This server always sends the whole of a running art, without being asked.
    std::string artInfo;
    // The own art also counts as used when the player has no arts at all.
    uiManager->artPanel->FollowOwnArt(
        status.GetBoolean("is_art_already_use") || status.GetArray("art").IsEmpty(), artInfo);
    uiManager->artPanel->FollowEnemyArt();
    lhsEternals->Show(Context.GetObject("lhs"));
    rhsEternals->Show(Context.GetObject("rhs"));
}

void PVMain::FactCallbackRefresh()
{
    Context = AllData->context;
    needsRedraw = true;
    formation->Update(Context);
    // The cards are judged by this context's points at once, though the gauge shows them later.
    sp = uiManager->skillPanel->SpLeft(Context, "gvg_sp");
    cardReset();
    // A call under way is the one call: the button comes back once it has been answered.
    uiManager->NotifyBtn->SetActive(Context.GetBoolean("notification") &&
                                    !AllData->IsAwaited(PVJsonHolder::kCallCommand));
}

// Sets the points and does not add to them. SPCutBack relies on this: with sp at 100, a cost of 30
// calls SPIncrease(70).
void PVMain::SPIncrease(int in_sp)
{
    sp = in_sp;
    needsRedraw = true;
    cardReset();
}

// The hand is filled before ShowUsable, so that the points are held against the new cards. An
// empty list makes the refill available.
void PVMain::cardReset() const
{
    SkillPanel& hand = *uiManager->skillPanel;
    const JsonArray cards = Context.GetObject("deck").GetArray("card_list");
    hand.Fill(cards, {.holdsBackUsedCard = true});
    hand.ShowUsable(sp);
    hand.OfferRefill(cards.IsEmpty(), false);
}

void PVMain::Redraw()
{
    PVBtnReceiver& screen = *uiManager;
    const JsonObject status = Context.GetObject("status");
    const JsonObject player = status.GetObject("player");
    // The same maximum sets the label and the filled part: 300 of 1200 HP fills a quarter. The
    // points come from the context, not from sp, so a card's cost shows in the gauge once the
    // server has counted it.
    const auto show = [&](const PointMeter& meter, int points, std::string_view maxKey) {
        meter.ShowMax(player.GetInt(maxKey));
        meter.Show(Ratio(points, player.GetInt(maxKey)), points);
    };
    show(screen.hpMeter, player.GetInt("hp"), "hp_max");
    show(screen.spMeter, player.GetInt("gvg_sp"), "sp_max");

    JsonObject vanguard = status.GetObject("vanguard");
    vanguard.Set("default_status", basePower);
    screen.SetBattlePower(vanguard);
    screen.ShowActivity(Context);
    screen.score.Show(Context);
}

// Called by the link after it has stored adjustHpBar from the scene's parameters.
void PVMain::setHPBar() const
{
    formation->RaiseHpBars(AllData->adjustHpBar);
}

void PVMain::ExeActionSpliter() const
{
    formation->RefreshFighters();
}

void PVMain::toNormalMode() const
{
    FighterLayout::Place(formation->lhsList, FighterLayout::kSlotPositions);
}

void PVMain::DeadModeToNormalMode() const
{
    const int position = Context.GetObject("status").GetObject("player").GetInt("position");
    uiManager->HideDeadHpRecover(position == 1);
}

void PVMain::UpdateBGM()
{
    if (!SoundManager::Instance().LastPlayedBackNameOfBGM().empty()) {
        Cue::PlayBGM("gvg_bgm");
    }
}
