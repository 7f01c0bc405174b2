/*
 * Runs the battle's screen from the contexts of the link. `Initialize` comes first: it stores the
 * link in `AllData` and builds the fighters. Later contexts enter through `AutoRefresh` or
 * `FactCallbackRefresh`, which copy them to `Context`, recount `sp` and leave the status to a
 * redraw in `OnUpdate`. Beside this, `timeUpdate` compares the server's siege mode with what the
 * scene shows and enters or ends a mode. On entering one, the link's `siegeInfo`, the mode flags
 * and the mode's pack change together.
 */
#include "battle/guild/screen/Main.h"

#include "battle/common/SetArtData.h"
#include "battle/common/screen/EternalArts.h"
#include "battle/guild/link/JsonHolder.h"
#include "battle/guild/link/SetSiegeData.h"
#include "battle/guild/screen/ArtAction.h"
#include "battle/guild/screen/Formation.h"
#include "battle/guild/screen/ParticipatingCutinController.h"
#include "battle/guild/screen/SkillAction.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "battle/guild/siege/CastleActionSpliter.h"
#include "battle/guild/siege/DeadModeManager.h"
#include "battle/guild/status/AbnormalStatusController.h"
#include "engine/core/Time.h"
#include "foundation/content/AssetLoader.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/defines/TipsDataStore.h"
#include "foundation/sound/SoundManager.h"
#include "shell/Navigation.h"

#include <algorithm>

using namespace Lumbra;

namespace {

// One position for each slot, in the order of `lhsList`; `toNormalMode` undoes this layout.
constexpr std::array<Vec2, Main::kSlotsPerSide> kDeadLayout{
    {{0.176, 0.489}, {0.067, 0.32}, {-0.516, 0.408}, {-0.3326541, 0.4738619}, {-0.158, 0.57}}};
// One past the five slots, so it cannot be taken for a vanguard's 1 to 5 or for the 0 of a member
// not found.
constexpr int kRearGuardPosition = 6;
constexpr Seconds kModeCheckInterval = 4s;
// Stands in the link's `siegeInfo` through siege and dead mode, until `ResumeNormalMode` clears
// it.
constexpr char kSiegeInfo[] = "&info[]=siege";

} // namespace

void Main::OnCreate()
{
    SoundManager::Instance().SetupAudioListener();
}

void Main::OnStart()
{
    Time::SetTargetFrameRate(GlobalDefine::BATTLE_SCENE_TARGET_FRAME_RATE);
    Navigation::PushCurrentScene();
    loading.LoadingTipsText->SetText(TipsDataStore::GetTips(TipsDataStore::ETipsTypes::Gvg));
}

void Main::OnUpdate()
{
    Navigation::GoBackOnBackKey();
    // The flag is cleared before the redraw, so several contexts within one frame cost one redraw,
    // and a request made during it is kept for the next frame.
    if (std::exchange(needsRedraw, false)) {
        Redraw();
    }
}

JsonObject Main::Player() const
{
    return Context.GetObject("status").GetObject("player");
}

bool Main::Initialize()
{
    JsonHolder& link = *uiObjects->connector;
    // Leaves before `AllData` is set, so that a later `AutoRefresh` returns at once.
    if (!JsonHolder::IsComplete(link.context)) {
        link.Start(link.MoveToTopPage());
        return false;
    }
    // Needed before `Build` and `AutoRefresh`, which both read through `AllData`.
    AllData = link;
    Context = link.context;
    link.GetScenedata();

    // Must precede `PlacePlayer`, which looks up the slot by this uid.
    playerID = Player().GetInt("uid");
    canDeckChange = Context.GetObject("deck").GetBoolean("can_change");
    uiObjects->ArtManager->artsData = GetObject().Get<SetArtData>()->ArtList;
    formation->Build();
    uiObjects->skillManager->Fill(Context.GetObject("deck").GetArray("card_list"),
                                  {.isStaggered = false});
    PlacePlayer();
    SetUpScreen();
    // Called at once so that a battle joined during a siege starts in siege mode.
    ModeChange();
    AutoRefresh();
    link.GetHeroTypeMap(heroTypeMap);
    // The field is drawn in the frames that follow: the context, then the scene's parameters with
    // the background, and the soldiers' pictures.
    Start(LiftWhenReady(loading,
                        [this] { return !needsRedraw && IsFieldDrawn({lhsList, rhsList}); }));
    // From now on the status effects are drawn, with icons that come through the link.
    if (const Ref<AbnormalStatusController> effects = GetObject().Get<AbnormalStatusController>()) {
        effects->holder = link;
    }
    Start(timeUpdate());
    return true;
}

void Main::SetUpScreen() const
{
    UIBtnObjects& screen = *uiObjects;
    screen.NormalModeStatusSet();
    screen.statusScreens.HideAll();
    screen.ShowGuilds(Context);
    screen.SetMaxHP();
    screen.SetMaxSP();
    screen.StartTimer();
}

// A vanguard who is third in the list gets position 3, and any rear guard gets 6. The row comes
// from `Context`, so that must be current.
void Main::PlacePlayer()
{
    const int row = Player().GetInt("position");
    PlayerIsVangurad = row == BattleScreen::kVanguard;
    PlayerPosition = PlayerIsVangurad ? formation->SlotOf(playerID) : kRearGuardPosition;
    uiObjects->UIPositionSet(row);
}

void Main::ChangePosition(const std::string& new_uid)
{
    if (new_uid != std::to_string(playerID)) {
        return;
    }
    PlacePlayer();
    // A player who falls back to the rear during a siege has missed the step of `EnterSiegeMode`
    // that shows these buttons.
    if (IsSiegeCalled() && !PlayerIsVangurad) {
        uiObjects->ShowRearSiegeButtons(true);
    }
}

void Main::AutoRefresh()
{
    if (!AllData) {
        return;
    }
    // Comes first because the arts, the message and the cut-in below read the new `Context`.
    FactCallbackRefresh();
    ShowArts();
    if (const JsonObject change = Context.GetObject("party_sequence_change");
        change.GetBoolean("is_change")) {
        uiObjects->PositionChangeMessage(change.GetString("msg"));
    }
    participatingCutinController->checkPlay(Context);
}

void Main::FactCallbackRefresh()
{
    Context = AllData->context;
    needsRedraw = true;
    // The cards are judged by this context's points at once, though the gauge shows them later.
    sp = uiObjects->skillManager->SpLeft(Context, "gvg_sp");
    // Once the battle is over its hand is of no use, and its pictures are not asked for.
    if (!AllData->battle_finished()) {
        cardReset();
    }
    // A call under way is the one call: the button comes back once it has been answered.
    uiObjects->NotifyBtn->SetActive(Context.GetBoolean("notification") &&
                                    !AllData->IsAwaited(JsonHolder::kCallCommand));
}

// Replaces the value, it does not add: with `sp` at 50, `SPCutBack(20)` passes 30 here. The cards
// are judged again at once, and the next context overwrites the figure.
void Main::SPIncrease(int in_sp)
{
    sp = in_sp;
    cardReset();
}

void Main::cardReset() const
{
    SkillAction& hand = *uiObjects->skillManager;
    // A context without a deck leaves the hand as it is; only which cards are usable is judged
    // again.
    if (const JsonObject deck = Context.GetObject("deck")) {
        const JsonArray cards = deck.GetArray("card_list");
        uiObjects->Deck_change = deck.GetNumber("change");
        // The context lists a used card until its skill is answered: it is not dealt again.
        hand.Fill(cards, {.holdsBackUsedCard = true});
        hand.OfferRefill(cards.IsEmpty(), canDeckChange);
    }
    // Last, so that it judges the cards just dealt.
    hand.ShowUsable(sp);
}

void Main::ShowArts() const
{
    ArtAction& arts = *uiObjects->ArtManager;
    arts.FollowOwnArt(GetObject().Get<SetArtData>()->IsArtFinished(), AllData->artInfo);
    arts.FollowEnemyArt();
    lhsEternals->Show(Context.GetObject("lhs"));
    rhsEternals->Show(Context.GetObject("rhs"));
}

Routine Main::timeUpdate()
{
    while (true) {
        // A mode change waits while an action plays. If the action ends one second after a check,
        // the change comes three seconds later, at the next one.
        if (!IsAnimation) {
            ModeChange();
        }
        co_await Wait(kModeCheckInterval);
    }
}

bool Main::IsSiegeCalled() const
{
    return siegeData->SiegeParam.siegeMode == SiegeData::kSiege;
}

// Compares the server's mode with the packs that are active, so repeated calls change nothing once
// the right pack is shown. The return to normal goes through the castle's fall, also from dead
// mode.
void Main::ModeChange()
{
    const int mode = siegeData->SiegeParam.siegeMode;
    if (mode == SiegeData::kSiege && !CastlePac->IsActive()) {
        EnterSiegeMode();
    } else if (mode == SiegeData::kNormal && (CastlePac->IsActive() || DeadPac->IsActive())) {
        CsSpliter->ForceCastleKnockdown();
    } else if (mode == SiegeData::kDead && !DeadPac->IsActive()) {
        EnterDeadMode();
    }
}

void Main::EnterSiegeMode()
{
    AllData->siegeInfo = kSiegeInfo;
    IsNormalMode = false;
    IsSiegeMode = true;
    // The active pack also keeps `ModeChange` from entering the siege again at its next check.
    CastlePac->SetActive(true);
    ShowEnemyVanguard(false);
    uiObjects->CastleHealthSet(true);
    uiObjects->skillManager->SkillPopUpClose();
    if (!PlayerIsVangurad) {
        uiObjects->ShowRearSiegeButtons(true);
    }
    CsSpliter->CastleStart();
    uiObjects->RightStatusHide();
}

void Main::EnterDeadMode()
{
    AllData->siegeInfo = kSiegeInfo;
    IsNormalMode = false;
    IsDeadMode = true;
    // From here on `RedrawHp` takes its dead mode branch.
    DeadPac->SetActive(true);
    FighterLayout::Place(lhsList, kDeadLayout);
    uiObjects->DeadStatusSet(true);
    uiObjects->DispDeadHpRecover(PlayerIsVangurad);
    uiObjects->DeadModeStatusSet();
    uiObjects->RightStatusHide();
}

// Does not clear `IsSiegeMode` or `IsDeadMode`. `UpdateBGM` at the end tests them, so the normal
// music returns only if they are already false.
void Main::ResumeNormalMode()
{
    AllData->siegeInfo.clear();
    AllData->ResetRequestSealInfo();
    IsNormalMode = true;
    ShowEnemyVanguard(true);
    ExeActionSpliter();
    uiObjects->RightStatusShow();
    UpdateBGM();
}

void Main::ShowEnemyVanguard(bool isShown) const
{
    for (const Ref<Object>& slot : rhsList) {
        slot->SetActive(isShown);
    }
}

void Main::toNormalMode() const
{
    FighterLayout::Place(lhsList, kNormalLayout);
}

void Main::DeadModeToNormalMode() const
{
    uiObjects->HideDeadHpRecover(PlayerIsVangurad);
}

// The side is the context's own key, "lhs" or "rhs".
void Main::JumpToGuildPage(std::string_view attack_side) const
{
    const JsonObject guild = Context.GetObject(attack_side).GetObject("guild");
    const int id = guild.GetObject("data").GetInt("guild_data_id");
    Navigation::OpenPage("guild/?guild_data_id=" + std::to_string(id));
}

void Main::releaseBundle()
{
    AssetLoader::Instance().DisposeLoadedAsset("gvg");
}

void Main::setHPBar() const
{
    formation->RaiseHpBars();
}

void Main::ExeActionSpliter() const
{
    formation->RefreshFighters();
}
