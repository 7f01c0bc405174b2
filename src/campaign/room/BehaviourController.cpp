/*
 * Ties the battle scene together: it starts the scene, opens the room's socket, sends the player's
 * commands and closes everything down again. The work on what comes in is spread over helpers that
 * refer back to this controller for shared state such as the ongoing battle id and the end flags.
 * Commands go out through the link, and their answers or refusals come back through socket events.
 * Skills sent but not yet answered wait in a queue, so a refused one can be given back. The
 * various ends of a quest meet in LetGoAtTheEnd, which drops what is still awaited.
 */
#include "campaign/room/BehaviourController.h"

#include "campaign/field/SoundManager.h"
#include "campaign/field/ViewManager.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/room/AttackFacts.h"
#include "campaign/room/BattleTicker.h"
#include "campaign/room/EventTimer.h"
#include "campaign/room/MasterClientObserver.h"
#include "campaign/room/PopupManagers.h"
#include "campaign/room/RestApi.h"
#include "campaign/room/RoomLink.h"
#include "campaign/room/RoomNotices.h"
#include "campaign/room/RoomRecovery.h"
#include "campaign/room/RoomStage.h"
#include "campaign/screen/LoadingTipsText.h"
#include "campaign/screen/MainUI.h"
#include "campaign/screen/SkillParam.h"
#include "campaign/screen/StampManager.h"
#include "engine/core/Time.h"
#include "engine/data/StoredSettings.h"
#include "foundation/content/AssetLoader.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/platform/ReceivedParameter.h"
#include "foundation/util/QueryUtil.h"

namespace SingleCampaign {
namespace {

using namespace Structure;
using Lumbra::AssetLoader;
using Lumbra::EAssetBundleSceneNames;
using Lumbra::GlobalDefine;
using Store = UsoloDataStore;

// Used both for loading in LoadBundles and for disposal in releaseBundles, so a name added here is
// covered on both sides.
constexpr std::array singlecampaign_asset_list{
    "singlecampaign_overlay_animations",
    "singlecampaign_varoth_attack_effect",
    "singlecampaign_varoth_attack_start_avatar_air",
    "singlecampaign_obtain_effect",
    "singlecampaign_big_effects",
    "singlecampaign_image_pack",
    "singlecampaign_info_panel",
};

// A scene's bundle goes by the name of the scene in lower case.
void DisposeSceneBundle(EAssetBundleSceneNames scene)
{
    AssetLoader::Instance().DisposeLoadedAsset(ToLower(GlobalDefine::NameOf(scene)));
}

// Gives a copy of the entry, or nothing for a negative slot or one past the end. With 4 entries,
// slots 0 to 3 are valid. The signed size keeps the comparison with an int slot free of unsigned
// conversion.
template <class T>
std::optional<T> InSlot(const std::vector<T>& slots, int slot)
{
    return slot >= 0 && slot < std::ssize(slots) ? std::optional(slots[slot]) : std::nullopt;
}

std::optional<SkillInfo> SkillIn(int slot)
{
    const auto mainView = Store::GetModel<MainViewInfo>();
    return mainView ? InSlot(mainView->user.skills, slot) : std::nullopt;
}

// Cards come from the player's member model, whereas SkillIn reads the skills from the main view,
// so either can be missing while the other is there.
std::optional<UattackCardInfo> CardIn(int slot)
{
    const auto me = Store::Me();
    return me ? InSlot(me->uattack_cards, slot) : std::nullopt;
}

// The leading ampersand, here and in the other query helpers, lets the parts be joined directly in
// any order after a first parameter.
std::string QueryFor(const SkillInfo& skill)
{
    return fmt::format("&usolo_battle_skill_data_id={}", skill.usolo_battle_skill_data_id);
}

std::string QueryFor(const UattackCardInfo& card)
{
    return fmt::format("&usolo_battle_uattack_card_data_id={}",
                       card.usolo_battle_uattack_card_data_id);
}

// Each target is left out when none is chosen, so the result may be empty. With enemy 5 and ally 9
// it is "&target_usolo_battle_enemy_data_id=5&target_usolo_battle_user_data_id=9".
std::string TargetsQuery()
{
    std::string query;
    const auto targets = Store::GetModel<TargetEnemyInfo>();
    if (const auto enemyId = targets ? targets->GetMyTarget() : std::nullopt) {
        query += fmt::format("&target_usolo_battle_enemy_data_id={}", *enemyId);
    }
    if (const auto ally = Store::GetModel<TargetFriendInfo>()) {
        query += fmt::format("&target_usolo_battle_user_data_id={}", ally->my_target_friend_id);
    }
    return query;
}

// For "skill_info", battle 12 and "&usolo_battle_skill_data_id=7" this gives
// "usolo_api/skill_info?usolo_battle_data_id=12&usolo_battle_skill_data_id=7".
std::string InfoPath(std::string_view name, int battleId, std::string_view furtherQuery = {})
{
    return fmt::format("usolo_api/{}?usolo_battle_data_id={}{}", name, battleId, furtherQuery);
}

} // namespace

// The helpers receive a reference to a controller that is still being built, so their constructors
// may store it but must not call into it. They are owned here and must not outlive it.
BehaviourController::BehaviourController()
    : link(std::make_unique<RoomLink>()),
      stage(std::make_unique<RoomStage>(*this)),
      attacks(std::make_unique<AttackFacts>(*this)),
      ticker(std::make_unique<BattleTicker>(*this)),
      notices(std::make_unique<RoomNotices>(*this)),
      recovery(std::make_unique<RoomRecovery>(*this))
{
}

// Defined in this file, where the helper types held by unique_ptr are complete, as their deletion
// requires.
BehaviourController::~BehaviourController() = default;

// The listeners are attached before anything is requested. If the store already holds a main view,
// the room opens from it at once; otherwise it opens when the first answer arrives.
void BehaviourController::OnStart()
{
    Time::SetTargetFrameRate(GlobalDefine::BATTLE_SCENE_TARGET_FRAME_RATE);
    SoundManager::Instance().SetEnabled(true);
    timer = GetObject().Add<EventTimer>();
    timer->OnTick.Add(ticker.get(), &BattleTicker::EventTimer_OnTick);
    disconnectPopup->OnReconnect.Add(recovery.get(), &RoomRecovery::ReconnectPopup_OnReconnect);
    ListenToJointAttack();
    LoadBundles();
    if (const auto mainView = Store::GetModel<MainViewInfo>()) {
        OpenRoom(*mainView);
    } else {
        RequestFirstMainView();
    }
}

// Both ways out of a joint attack share the "not during" state, since EmitVarothAttackFire shared
// the opposite. Without the reset after an abort, the room would keep the old value.
void BehaviourController::ListenToJointAttack()
{
    VarothAttackManager->OnCompleted.Add(this, [this] {
        UsoloViewManager->DeleteActiveMembersEffectList();
        sendSynchronizeDuringVarothAttack(false);
    });
    VarothAttackManager->OnAbort.Add(this, [this] { sendSynchronizeDuringVarothAttack(false); });
}

// Only the client that acts for the room writes this key, so the seats do not overwrite one
// another.
void BehaviourController::sendSynchronizeDuringVarothAttack(bool isDuring)
{
    if (ActsForTheRoom()) {
        link->Share(RoomLink::kDuringVarothAttackKey,
                    JsonObject{{"is_during", isDuring}}.ToString());
    }
}

// The GVG scene's bundle is let go before the battle's own are loaded. The stamps wait for the
// callback, and the manager gets its controller before SetStamps is called.
void BehaviourController::LoadBundles()
{
    DisposeSceneBundle(EAssetBundleSceneNames::GVG);
    AssetLoader::Instance().LoadAndCacheBundles(
        {singlecampaign_asset_list.begin(), singlecampaign_asset_list.end()}, this,
        [this](const AssetLoader::Bundles&) {
            isLoadedAssetBundlesOnMemory = true;
            StampManager::Instance()->Controller = this;
            StampManager::Instance()->SetStamps();
        });
}

// Passes the parameters handed over by the previous scene on to the server, except scene_name and
// tips, which only matter on this side. Names and values are encoded, so a "&" or "=" inside one
// cannot split the query. Without parameters the request goes out with an empty query.
void BehaviourController::RequestFirstMainView()
{
    std::vector<std::string> arguments;
    if (const auto received = Lumbra::ReceivedParameter::Take()) {
        transitionReceivedParameter = received.Pairs();
        TipText->SetTips(received.Get("tips"));
        for (const auto& [key, value] : received.Pairs()) {
            if (key != "scene_name" && key != "tips") {
                arguments.push_back(QueryUtil::UrlEncode(key) + "=" + QueryUtil::UrlEncode(value));
            }
        }
    }
    RestApi::GetJson(*this, "usolo_api/main_view?" + Join(arguments, "&"),
                     [this](const JsonObject& answer) { OnReceived_MainView(answer); });
}

// The answer is split into the separate models that the rest of the battle looks up, and they are
// all stored before the room opens and its events can arrive.
void BehaviourController::OnReceived_MainView(const JsonObject& answer)
{
    const auto mainView = Store::MakeModel<MainViewInfo>(MainViewInfo::From(answer));
    Store::MakeModel<CurrentMyUserInfo>(mainView->user);
    Store::MakeModel<CurrentBattleInfo>(mainView->battle, mainView->DropObjectCounts);
    Service<StoredSettings>().Remove(RoomRecovery::kBattleIdKey);
    OpenRoom(*mainView);
}

// The order matters: the old connection is closed before a new seat is prepared, and all listeners
// are in place before the seat opens, so no early event is missed. Skills still unanswered
// belonged to the old connection and are forgotten.
void BehaviourController::OpenRoom(const MainViewInfo& mainView)
{
    ongoingBattleDataId = mainView.battle.usolo_battle_data_id;
    link->Close();
    UsoloViewManager->BackgroundSet(mainView.battle.background);
    UsoloViewManager->UpdateDropObjectCounts(UsoloViewManager->NotifyChangeDropObjectCounts());

    Lumbra::SocketClient& seat = link->Prepare(mainView);
    notices->ListenTo(seat);
    stage->ListenTo(seat);
    recovery->ListenTo(seat, mainView.battle);
    seat.OnCauseError.Add(this, [this](const JsonObject& error) {
        // Every refusal goes through the relay-error steps and reaches the joint attack, which
        // ends one under way past the time limit; what is the player's own, the SP, the cool-down,
        // the join shown on the gauge and the log, only comes of a request not dropped at the end.
        const RoomLink::Refused refused = link->TakeRefused();
        // The refusal has been taken from the link once, above, and all the steps here judge that
        // same result.
        recovery->OnTrigger_CauseError(error, refused.isDropped);
        VarothAttackManager->OnTrigger_CauseError(!refused.isDropped &&
                                                  refused.name == "varoth_attack_join");
        if (!refused.isDropped && refused.name == "skill_attack_fact") {
            GiveBackRefusedSkill();
        }
    });
    unansweredSkills.clear();
    seat.Open();
}

// Catches, on the next frame, an end that was set without a call to LetGoAtTheEnd, as
// EmitResignFact does.
void BehaviourController::OnUpdate()
{
    LetGoAtTheEnd();
}

// Can be called any number of times, since each part acts only on a change. Resigning makes the
// quest over but not decided: the first part then drops the open web requests, while the second
// leaves the room's requests alone, so the answer to resign_fact is still awaited.
void BehaviourController::LetGoAtTheEnd()
{
    // What the quest still awaits from the server as it ends, such as a skill's details, is of no
    // use: none of it opens its window, nor its network error dialog, over the end, and the
    // dialog of one that has failed closes.
    if (IsOver() != wasOver) {
        wasOver = !wasOver;
        if (wasOver) {
            RestApi::DropUnanswered();
        }
    }
    // Once the quest is decided, what it still awaits of the room is dropped, whatever it is, and
    // the room's word on a request that it refused is of no use over the end. A joint attack under
    // way as time runs out is played out, so what it awaits is kept.
    if (IsDecided() && !std::exchange(wasDecided, true)) {
        const bool isAttackUnderWay = VarothAttackManager && VarothAttackManager->IsAttackOngoing();
        // During a joint attack "varoth_attack_fire" stays awaited, for example, while
        // "skill_attack_fact" is dropped.
        link->DropAwaited([isAttackUnderWay](std::string_view name) {
            return isAttackUnderWay && name.starts_with("varoth_attack_");
        });
        unansweredSkills.clear();
        if (errorPopup) {
            errorPopup->Hide();
        }
        recovery->CloseRefusalAlert();
    }
}

void BehaviourController::OnPause()
{
    recovery->Pause();
}

void BehaviourController::OnResume()
{
    recovery->Resume();
}

// Nothing is torn down when the whole application quits. When the scene is only being rebuilt, the
// models and the connection go but the bundles stay loaded for the next one.
void BehaviourController::OnDestroy()
{
    SoundManager::Instance().SetEnabled(true);
    if (isApplicationQuit) {
        return;
    }
    close();
    if (!isRebuilding) {
        releaseBundles();
    }
}

void BehaviourController::close()
{
    Store::Clear();
    link->Close();
}

void BehaviourController::releaseBundles()
{
    for (const char* bundle : singlecampaign_asset_list) {
        AssetLoader::Instance().DisposeLoadedAsset(bundle);
    }
    DisposeSceneBundle(EAssetBundleSceneNames::SingleCampaign);
}

// Does nothing for an empty slot, a missing member or too little SP. Every request adds one entry
// to the end of the queue, and OnSkillAnswered or GiveBackRefusedSkill takes one from the front,
// so answers are matched to skills by order alone. With 50 SP and a skill that costs 20, 30 remain
// on show and the entry remembers the 20.
void BehaviourController::EmitSkillAttackFact(int slot)
{
    const auto me = Store::Me();
    if (const auto skill = SkillIn(slot); me && skill && me->sp >= skill->sp) {
        UsoloViewManager->CurrentSkillSlotNum = slot;
        link->Request("skill_attack_fact", QueryFor(*skill) + TargetsQuery());
        // The server spends the SP at once. Until its answer tells what is left, what remains here
        // is what the buttons may offer, or the next skill would be refused for want of SP.
        me->sp -= skill->sp;
        UsoloViewManager->UpdateSpGage();
        unansweredSkills.push_back({.slot = slot, .sp = skill->sp});
    }
}

// An answer with no entry waiting is ignored, as happens after the queue was cleared by a new
// connection or the end of the quest.
void BehaviourController::OnSkillAnswered()
{
    if (!unansweredSkills.empty()) {
        unansweredSkills.pop_front();
    }
}

// Undoes what EmitSkillAttackFact did for the oldest pending skill. The SP is capped because it
// may have regenerated in the meantime: with max_sp 100, 95 plus a refund of 20 gives 100. The
// cool-down is cancelled even when there is no member to refund.
void BehaviourController::GiveBackRefusedSkill()
{
    if (unansweredSkills.empty()) {
        return;
    }
    const UnansweredSkill refused = unansweredSkills.front();
    unansweredSkills.pop_front();
    if (const auto me = Store::Me()) {
        me->sp = std::min(me->sp + refused.sp, me->max_sp);
        UsoloViewManager->UpdateSpGage();
    }
    UsoloViewManager->MainUIBoard->skillSlots.at(refused.slot)->CancelCoolDown();
}

void BehaviourController::EmitChatMessagePost(const std::string& message)
{
    if (const auto me = Store::Me()) {
        link->EmitMessageChat({{me->usolo_battle_user_data_id, message}}, true);
    }
}

// More than a query: when the join comes too late, it aborts the joint attack. Callers therefore
// test their own conditions first, so that an empty card slot or a client that does not act for
// the room aborts nothing.
bool BehaviourController::ConfirmJoinIsInTime() const
{
    const bool isInTime = Store::GetModel<MainViewInfo>() && Store::GetModel<CurrentWaveInfo>() &&
                          !Store::IsWaveFinished();
    if (!isInTime) {
        VarothAttackManager->Abort();
    }
    return isInTime;
}

void BehaviourController::EmitVarothAttackJoin(int slot)
{
    if (const auto card = CardIn(slot); card && ConfirmJoinIsInTime()) {
        link->Request("varoth_attack_join", QueryFor(*card));
    }
}

void BehaviourController::EmitVarothAttackCpuJoin(const std::vector<int>& memberIds)
{
    if (ActsForTheRoom() && ConfirmJoinIsInTime()) {
        link->RequestForEach("varoth_attack_cpu_join", "usolo_battle_user_data_id", memberIds);
    }
}

// The state shared here is taken back by the listeners set up in ListenToJointAttack. Without a
// main view no fire is requested, and the attack is aborted so that it does not wait for an
// answer.
void BehaviourController::EmitVarothAttackFire()
{
    if (!ActsForTheRoom()) {
        return;
    }
    if (Store::GetModel<MainViewInfo>()) {
        link->Request("varoth_attack_fire");
        sendSynchronizeDuringVarothAttack(true);
    } else {
        VarothAttackManager->Abort();
    }
}

void BehaviourController::EmitContinueFact()
{
    if (Store::GetModel<MainViewInfo>()) {
        link->Request(RoomLink::kContinueRequest);
    } else {
        Log::Error("MainViewInfo is null by EmitContinueFact()");
    }
}

// The flag is set before the request, so MustOfferContinue stops offering a continue at once and
// LetGoAtTheEnd sees the quest as over on the next frame.
void BehaviourController::EmitResignFact()
{
    isResigned = true;
    // The cards cover themselves now, not once the room has told of it.
    VarothAttackManager->SetControllable(false);
    link->Request("resign_fact");
}

// Over for this player: resigning counts here, though the room's quest may go on. IsDecided leaves
// it out and counts hasEnded instead.
bool BehaviourController::IsOver() const
{
    return isResigned || IsReachedToTimeLimit || Store::IsStageFinished();
}

// The flag comes first, because LetGoAtTheEnd reads it through IsDecided. From here on this client
// no longer acts for the room either.
void BehaviourController::ShowsTheEnd()
{
    hasEnded = true;
    LetGoAtTheEnd();
}

// Decides when the room's own requests are dropped, so a resignation alone must not count.
bool BehaviourController::IsDecided() const
{
    return hasEnded || IsReachedToTimeLimit || Store::IsStageFinished();
}

bool BehaviourController::ActsForTheRoom() const
{
    return MasterClientObserver::Instance().IsMasterClient() && !hasEnded;
}

void BehaviourController::EmitFinalizeWave()
{
    stage->EmitFinalizeWave();
}

// With an id, the player's own entry is set first; without one, the targets are shared as they
// stand.
void BehaviourController::SendSynchronizeEnemyTargetData(std::optional<int> enemyBattleDataId)
{
    const auto targets = Store::GetModel<TargetEnemyInfo>();
    const auto mainView = Store::GetModel<MainViewInfo>();
    // Once the quest is over, nobody aims at anything again.
    if (!targets || !mainView || IsOver()) {
        return;
    }
    if (enemyBattleDataId) {
        targets->Set(mainView->user.usolo_battle_user_data_id, *enemyBattleDataId);
    }
    link->Share(TargetEnemyInfo::STORAGE_KEY_NAME, targets->ToString());
}

// An ongoing battle id of 0 means there is no battle to share the items for.
void BehaviourController::SendSynchronizeObtainedItems(const ObtainedItems& items)
{
    if (ActsForTheRoom() && ongoingBattleDataId != 0) {
        link->Share(ObtainedItems::STORAGE_KEY_NAME, items.ToString());
    }
}

// The model is made at the first choice. From then on TargetsQuery adds this ally to each skill
// request.
void BehaviourController::SaveFriendTargetData(int friendUsoloDataId)
{
    Store::GetOrMakeModel<TargetFriendInfo>()->my_target_friend_id = friendUsoloDataId;
}

// Keeps one ask per name. The same query while the first still runs is ignored together with its
// new handler, and the first handler gets the answer. A different query stops the earlier one:
// asking for skill 7 and then skill 8 shows only skill 8. Once an ask has finished, the same query
// is sent again.
void BehaviourController::AskOnce(std::string_view name, std::string_view query,
                                  std::function<void(const JsonObject&)> handler)
{
    // Creates an empty entry the first time a name is asked for; the reference is then filled in
    // below.
    AskedDetails& asked = detailsAsked[std::string(name)];
    if (asked.ask.IsRunning() && asked.query == query) {
        return;
    }
    // The answer to an earlier ask would show what the player no longer asks about.
    asked.ask.Stop();
    asked = {.query = std::string(query),
             .ask = RestApi::GetJson(*this, InfoPath(name, ongoingBattleDataId, query),
                                     std::move(handler))};
}

// The handler is not called when the slot holds no skill.
void BehaviourController::SendAsynchronusSkillInfo(
    int slot, std::function<void(const SkillDataInfo&)> handler)
{
    if (const auto skill = SkillIn(slot)) {
        AskOnce("skill_info", QueryFor(*skill),
                [handler = std::move(handler)](const JsonObject& answer) {
                    handler(Read<SkillDataInfo>(answer));
                });
    }
}

// The details sit in a nested object here, and an answer without it leaves the handler uncalled.
void BehaviourController::SendAsynchronusUAttackInfo(
    int slot, std::function<void(const UAttackDataInfo&)> handler)
{
    if (const auto card = CardIn(slot)) {
        AskOnce("uattack_info", QueryFor(*card),
                [handler = std::move(handler)](const JsonObject& answer) {
                    if (const JsonObject details = answer.GetObject("uattack_card")) {
                        handler(Read<UAttackDataInfo>(details));
                    }
                });
    }
}

// The answer is stored as a model before the handler runs, which is why the handler takes no
// argument and can look it up in the store.
void BehaviourController::SendAsynchonusMemberInfo(std::function<void()> handler)
{
    AskOnce("member_info", {}, [handler = std::move(handler)](const JsonObject& answer) {
        Store::MakeModel<MemberDetailInfo>(Read<MemberDetailInfo>(answer));
        handler();
    });
}

// Asked as text because the answer is a bare list and not an object. It does not go through
// AskOnce, so a second ask does not stop the first.
void BehaviourController::SendAsynchonusStampList(std::function<void(const JsonArray&)> handler)
{
    RestApi::GetText(*this, "stamp_api/stamp_list",
                     [handler = std::move(handler)](const std::string& text) {
                         if (const JsonArray names = JsonArray::Parse(text)) {
                             handler(names);
                         }
                     });
}

void BehaviourController::TransitionResultWebPage(bool victory)
{
    recovery->TransitionResultWebPage(victory);
}

// AttackFacts also comes through here when a list held a record of another wave.
void BehaviourController::ForceReload(int usolo_battle_data_id)
{
    recovery->ForceReload(usolo_battle_data_id);
}

} // namespace SingleCampaign
