/*
 * Runs the raid's screen from the link's latest context. Initialize sets up a stage and starts the
 * routine that lifts the loading cover; AutoRefresh and FactCallbackRefresh later take newer
 * contexts. In between, OnUpdate compares the context with what is on show each frame, so signs,
 * meters and music mostly change on a difference and not on an event. Several fields keep the
 * previous value for that purpose.
 */
#include "battle/raid/screen/GvcMain.h"

#include "battle/common/SetArtData.h"
#include "battle/common/screen/ArtPanel.h"
#include "battle/common/screen/Countdown.h"
#include "battle/common/screen/EternalArts.h"
#include "battle/common/screen/SkillPanel.h"
#include "battle/raid/enemy/GvcBossHpGage.h"
#include "battle/raid/enemy/GvcEnemyManager.h"
#include "battle/raid/field/GvcFormation.h"
#include "battle/raid/link/GvcJsonHolder.h"
#include "battle/raid/screen/GvcPositionChange.h"
#include "battle/raid/screen/GvcUIBtnObjects.h"
#include "engine/core/Time.h"
#include "foundation/content/AssetLoader.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/defines/TipsDataStore.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundMapper.h"
#include "shell/Navigation.h"

using namespace Lumbra;

namespace {

constexpr Seconds kLeastLoadingTime = 1.5s;
/// The music quickens when this many seconds are left.
constexpr int kClimax = 60;

} // namespace

void GvcMain::OnStart()
{
    SoundManager::Instance().SetupAudioListener();
    Time::SetTargetFrameRate(GlobalDefine::BATTLE_SCENE_TARGET_FRAME_RATE);
    Navigation::PushCurrentScene();
    loading.LoadingTipsText->SetText(TipsDataStore::GetTips(TipsDataStore::ETipsTypes::Gvc));
}

void GvcMain::OnUpdate()
{
    FollowSwitches();
    Navigation::GoBackOnBackKey();
    // Empty until Initialize has taken a context; the calls below rely on one.
    if (Context) {
        ShowArts();
        ShowCombo();
        uiObjects->ShowActivity(Context);
        ShowPlayer();
        uiObjects->OfferDeckChange(PlayerIsVangurad);
        UpdateBGM();
    }
}

void GvcMain::FollowSwitches()
{
    // Reading the switch also clears it, so one setting starts one stage change.
    if (std::exchange(DoSwitchNextStage, false)) {
        TransitionNextStage(0s);
    }
    // The private field holds last frame's value, so this acts only in the frame in which the
    // switch flips.
    if (std::exchange(isBeforeStart, IsBeforeStart) != IsBeforeStart) {
        IsBeforeStart ? EnemyManager->UntilEnemiesAppear() : EnemyManager->EnemiesAppear();
    }
}

void GvcMain::Initialize()
{
    // Comes first because it fills Context, which the steps below read.
    SetUpStage();
    playerID = Player().GetInt("uid");
    canDeckChange = Context.GetObject("deck").GetBoolean("can_change");
    SetArtData& arts = *GetObject().Get<SetArtData>();
    arts.DataUpdate(Context);
    uiObjects->artPanel->artsData = arts.ArtList;
    formation->Build(Context);
    PlacePlayer();
    uiObjects->StartTimer();
    ShowPlayer();
    AutoRefresh();
    Start(loadingClear());
}

void GvcMain::SetUpStage()
{
    Context = AllData->context;
    const JsonObject& stage = AllData->commonData;
    uiObjects->ShowGuilds(Context);
    uiObjects->EnemyNameSet(stage.GetString("enemy_name"));
    uiObjects->StageInfoSet(stage.GetString("difficulty_text"), stage.GetString("stage_name"));
    // Cleared before InitEnemies, so a rage left from the last stage does not carry over.
    IsAngerMode = false;
    EnemyManager->InitEnemies(stage, Context);
}

Routine GvcMain::loadingClear()
{
    co_await Wait(kLeastLoadingTime);
    // The cover stays for the longer of the two waits: enemies loaded after 0.4 s still leave it
    // up for 1.5 s, and those loaded after 3 s keep it up for 3 s.
    co_await Until([this] { return EnemyManager->IsLoadedEnemies; });
    const std::int64_t toStart = uiObjects->preTimer();
    // False when the timer gives from 1 up to BattleWaitTime. Supposing a wait of 30, 12 gives
    // false, while 0 and 45 give true.
    IsEnemyAppeared = toStart == 0 || toStart > uiObjects->BattleWaitTime;
    if (!IsEnemyAppeared) {
        ShowPlayer();
        cardReset();
        EnemyManager->UntilEnemiesAppear();
    }
    loading.SetShown(false);
    // Released only now that the enemies report themselves loaded.
    AssetLoader::Instance().DisposeLoadedAsset("gvc");
    // A stage change or ending may have begun under the cover, and then the buttons stay off.
    if (!IsTransitionMode) {
        uiObjects->EnableAllButtons();
    }
}

void GvcMain::PlacePlayer()
{
    const int row = Player().GetInt("position");
    PlayerIsVangurad = row == BattleScreen::kVanguard;
    uiObjects->UIPositionSet(row);
    formation->switchVanguardFormation(PlayerIsVangurad);
    uiObjects->SwitchStatusPosition(PlayerIsVangurad);
}

void GvcMain::AutoRefresh()
{
    // Must precede ShowArts, which reads the context taken here.
    FactCallbackRefresh();
    ShowArts();
    if (const JsonObject change = Context.GetObject("party_sequence_change");
        change.GetBoolean("is_change") && !IsTransitionMode) {
        uiObjects->ShowRowChange(change.GetString("msg"));
        PositionChange->ShowCutin();
    }
}

void GvcMain::FactCallbackRefresh()
{
    Context = AllData->context;
    // Replaces what SPCutBack and SPIncrease had set, so their effect lasts until this point.
    sp = uiObjects->skillPanel->SpLeft(Context, "gvc_sp");
    cardReset();
}

void GvcMain::SPCutBack(int cut_sp)
{
    sp -= cut_sp;
    cardReset();
}

void GvcMain::SPIncrease(int in_sp)
{
    sp = in_sp;
    cardReset();
}

void GvcMain::cardReset() const
{
    SkillPanel& hand = *uiObjects->skillPanel;
    hand.ShowUsable(sp);
    // A context without a deck leaves the dealt cards alone.
    if (const JsonObject deck = Context.GetObject("deck")) {
        const JsonArray cards = deck.GetArray("card_list");
        uiObjects->Deck_change = deck.GetNumber("change");
        // The polls list a used card until its skill is answered: it is not dealt again.
        hand.Fill(cards, {.holdsBackUsedCard = true, .emptiesUsedCard = true});
        // canDeckChange is read in Initialize alone, so later contexts do not alter the offer.
        hand.OfferRefill(cards.IsEmpty(), canDeckChange);
    }
}

void GvcMain::ShowArts() const
{
    ArtPanel& arts = *uiObjects->artPanel;
    arts.FollowOwnArt(GetObject().Get<SetArtData>()->IsArtFinished(), AllData->artInfo);
    ShowEnemyArt();
    lhsEternals->Show(Context.GetObject("lhs"));
    rhsEternals->Show(Context.GetObject("rhs"));
}

// Chooses the sign by time. With activate_time 5 seconds ahead the ready sign shows; once that has
// passed, the art starts if limit_time is not yet over. The stopping branch runs when the context
// no longer lists an art, or during a transition.
void GvcMain::ShowEnemyArt() const
{
    GvcBossHpGage& gauge = *EnemyManager->BossHpGage;
    const JsonObject art = Context.GetObject("rhs").GetObject("art");
    if (IsTransitionMode || art.IsEmpty()) {
        if (gauge.IsArtStart()) {
            gauge.StopArt();
        }
        if (gauge.IsArtReady()) {
            gauge.StopArtReady();
        }
    } else if (Countdown::Until(art.GetNumber("activate_time")) > 0) {
        if (!gauge.IsArtReady()) {
            gauge.StartArtReady();
        }
    } else if (Countdown::Until(art.GetNumber("limit_time")) >= 0 && !gauge.IsArtStart()) {
        gauge.StartArt();
    }
}

void GvcMain::ShowCombo()
{
    if (uiObjects->ComboFailure->IsActive()) {
        return;
    }
    const bool isFailed =
        Context.GetObject("lhs").GetObject("combo").GetObject("attack").GetBoolean("is_failed");
    // Acts only on the step from not failed to failed. The field starts as true, so a combo that
    // had already failed on entry brings no notice.
    if (!std::exchange(isComboFailed, isFailed) && isFailed) {
        uiObjects->ShowComboFailure();
    }
}

void GvcMain::ShowPlayer()
{
    GvcUIBtnObjects& screen = *uiObjects;
    const JsonObject player = Player();
    if (!player) {
        return;
    }
    const auto show = [](const PointMeter& meter, int points, int most) {
        meter.ShowMax(most);
        // Redraws the meter only when the points differ from those shown.
        if (meter.Differs(points)) {
            meter.Show(Ratio(points, most), points);
        }
    };
    // hp starts at -1, so a player who enters with 0 counts as just beaten and is offered the
    // recovery; at the next frame before is 0 and the offer is not repeated.
    const int before = std::exchange(hp, player.GetInt("hp"));
    spMax = player.GetInt("sp_max");
    show(screen.hpMeter, hp, player.GetInt("hp_max"));
    // Shows the context's own points, not sp, from which pending skill costs are already taken.
    show(screen.spMeter, player.GetInt("gvc_sp"), spMax);
    if (hp == 0 && before != 0) {
        screen.DispHpRecover(PlayerIsVangurad);
    } else if (hp > 0 && screen.HpRefill->IsActive()) {
        screen.HideHpRecover(PlayerIsVangurad);
    }
    screen.SetBattlePower(Context.GetObject("status").GetObject("vanguard"));
}

void GvcMain::UpdateBGM() const
{
    SoundManager& sound = SoundManager::Instance();
    const std::string music =
        SoundMapper::Solve(uiObjects->battleTimer() <= kClimax ? "bgm_climax" : "bgm");
    // Silence is left as it is, and a track already playing is not restarted. At 61 seconds left
    // the normal music is wanted, at 60 the climax.
    if (const std::string playing = sound.LastPlayedBackNameOfBGM();
        !playing.empty() && playing != music) {
        sound.PlayBGM(music, true);
    }
}
