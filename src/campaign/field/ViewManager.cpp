/*
 * Carries the battle's models and incoming facts over to the scene. Figures are looked up by
 * object name, a member by uuid and an enemy by its data id, and then play their own part, while
 * the main UI gets gauges, counts and button locks. Spawning is left to the spawner, and the
 * course of waves and endings to the battle flow. `Initialize` sets up the entry into a battle and
 * `InitializeNewWave` each wave after it; both share `initializeEnemiesAndUI`. A fact whose figure
 * cannot be found is skipped or logged.
 */
#include "campaign/field/ViewManager.h"

#include "campaign/field/ActorSpawner.h"
#include "campaign/field/BattleFlow.h"
#include "campaign/field/EnemyActionPlayer.h"
#include "campaign/field/FieldModels.h"
#include "campaign/field/SkillAction.h"
#include "campaign/field/SoldierAction.h"
#include "campaign/field/SoundManager.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/room/EventTimer.h"
#include "campaign/screen/ChatViewManager.h"
#include "campaign/screen/ContinueViewManager.h"
#include "campaign/screen/GetImageFromWeb.h"
#include "campaign/screen/MainUI.h"
#include "campaign/screen/SkillParam.h"
#include "engine/animation/Animator.h"
#include "engine/net/Transfer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextInput.h"
#include "foundation/content/FileManager.h"
#include "foundation/content/SavedPictures.h"

#include <algorithm>

namespace SingleCampaign {

using namespace Structure;
using Orvell::FileManager::FileManager;

namespace {

/// Who enters later than this after the battle's start gets no countdown.
constexpr Seconds kCountdownWindow = 20s;
// How long the player's own attacker shows its ignition before the skill itself is set up.
constexpr Seconds kIgnitionLead = 0.3s;

// Needs a `SkillAction` on the member's own object, as the lookup is dereferenced at once.
SkillAction& SkillsOf(const SoldierAction& member)
{
    return *member.GetObject().Get<SkillAction>();
}

// Gives back the figure so that the caller can play something on it, or null when the member has
// none on the field.
Ref<SoldierAction> RefreshMember(const MemberInfo& member)
{
    const Ref<SoldierAction> actor = ViewManager::FindMember(member.uuid);
    if (actor) {
        actor->Refresh(member);
    }
    return actor;
}

} // namespace

Ref<SoldierAction> ViewManager::FindMember(std::string_view uuid)
{
    return Find<SoldierAction>(uuid);
}

// Data id 12 is looked up as "enemy_12", so the spawned objects must carry names of this form.
Ref<EnemyActionPlayer> ViewManager::FindEnemy(int dataId)
{
    return Find<EnemyActionPlayer>(fmt::format("enemy_{}", dataId));
}

std::vector<Ref<SoldierAction>> ViewManager::Members() const
{
    return Left->GetAllBelow<SoldierAction>();
}

std::vector<Ref<EnemyActionPlayer>> ViewManager::Enemies() const
{
    return Right->GetAllBelow<EnemyActionPlayer>();
}

void ViewManager::OnStart()
{
    StopBGM();
    MainUIBoard->OnReload.Add(this, [this] { controller->ForceReload(); });
    // The buttons stay locked until `Initialize` has built the field.
    SetBootButtonsInteractable(false);
    sheets.LoadFrameTable();
}

void ViewManager::SetBootButtonsInteractable(bool interactable) const
{
    MainUIBoard->SetMenuButtonsInteractable(interactable);
}

// Members, enemies and UI are built before the loading cover goes and the buttons are released.
// The flow starts last, when the figures are in place.
void ViewManager::Initialize(std::function<void()> OnFinishIntroAnimation)
{
    LoadSkillActions();
    spawner->SpawnMembers();
    initializeEnemiesAndUI();
    RunEntryLock();
    LoadingWrapper->SetActive(false);
    SetBootButtonsInteractable(true);
    if (IsAtQuestStart()) {
        flow->StartWithCountdown(std::move(OnFinishIntroAnimation));
    } else {
        flow->StartAtOnce(OnFinishIntroAnimation);
    }
}

void ViewManager::InitializeNewWave() const
{
    // A joint attack still running is ended before the enemies are spawned anew.
    if (jointAttack->IsAttackOngoing()) {
        jointAttack->Abort();
    }
    // Takes away the image that `ApplyRareDeadRespawn` switched on.
    MainUIBoard->RecoverNextWaveImage->SetActive(false);
    initializeEnemiesAndUI();
    UpdateMoney();
    flow->playNewWave();
}

void ViewManager::initializeEnemiesAndUI() const
{
    spawner->SpawnEnemies();
    const auto me = UsoloDataStore::Me();
    const auto wave = FieldModels::Wave();
    const auto battle = FieldModels::Battle();
    // The UI is filled just when all three models are there; the enemies are spawned and reloading
    // is allowed either way.
    if (me && wave && battle) {
        MainUIBoard->Initialize(*me, *wave, *battle);
    }
    // Also undoes the reload lock that `BlockFallenPlayer` sets.
    MainUIBoard->SetReloadEnabled(true);
}

void ViewManager::LoadSkillActions()
{
    // A table that is already loaded is kept on later calls. If the file cannot be read, empty
    // text is parsed in its place.
    if (!SkillActionJson) {
        const auto text =
            FileManager::ReadBinary(FileManager::GetPersistentDataPath(SKILL_ACTION_JSON));
        SkillActionJson = JsonObject::Parse(text.ValueOr({}));
    }
}

// Two-step lookup: category 3 at level 2 reads "level_2" inside "category_3".
std::string ViewManager::SkillActionOf(const EffectInfo& effect) const
{
    return SkillActionJson.GetObject(fmt::format("category_{}", effect.category))
        .GetString(fmt::format("level_{}", effect.level));
}

void ViewManager::RunEntryLock()
{
    const auto mainView = UsoloDataStore::GetModel<MainViewInfo>();
    // The exchange must stay first in the condition: it marks the battle as entered even when
    // there is no lock to show. As long as the mark stands, a later `Initialize` shows no lock.
    if (!std::exchange(controller->IsInBattle, true) && mainView && mainView->battle.lock_sec > 0) {
        VABlockPopUp->SetActive(true);
        After(Seconds(mainView->battle.lock_sec), [this] { VABlockPopUp->SetActive(false); });
    }
}

bool ViewManager::IsAtQuestStart() const
{
    const auto battle = FieldModels::Battle();
    // The limit itself still counts: with a start at 100 s, entering at 120 s gets the countdown
    // and at 121 s does not. From the second repeat on, a count of 2 or more rules it out whatever
    // the time.
    return battle && UsoloDataStore::Instance().InitializeBattleCount < 2 &&
           EventTimer::ServerTime() - battle->start_time <= kCountdownWindow;
}

void ViewManager::BackgroundSet(const std::string& backgroundName)
{
    const std::string path = FileManager::ResolveWithin(
        FileManager::GetPersistentDataPath("img/usolo/bg"), backgroundName + ".png");
    // The picture is set just while the battle count is 0, so later initializations keep the one
    // on show. A picture that is not on the disk is passed over.
    if (UsoloDataStore::Instance().InitializeBattleCount != 0 || !FileManager::IsFileExists(path)) {
        return;
    }
    // The same file as `path`, but without the persistent data folder in front, which is the form
    // handed to `SavedPictures`.
    const std::string saved = "img/usolo/bg/" + backgroundName + ".png";
    MainUIBoard->images->GetBG(
        path, Owned(this, [this, saved](const Transfer& file) {
            if (!file.Succeeded()) {
                return;
            }
            // A torn one is shown once it has been fetched again.
            const auto show = [this, saved] {
                ShowBackground(Lumbra::SavedPictures::Read(saved).texture);
            };
            ShowBackground(
                Lumbra::SavedPictures::Decode(saved, file.Text(), Owned(this, show)).texture);
        }));
}

void ViewManager::ShowBackground(const TexturePtr& texture) const
{
    // A picture that could not be decoded gives no texture, and the backgrounds then stay as they
    // are.
    if (texture) {
        for (const Ref<Image>& background : backgrounds) {
            background->SetTexture(texture);
        }
    }
}

// A given name wins and keeps the caller's loop flag. An empty name falls back to the battle's own
// track, which loops whatever the flag says, and plays just when there are enemies.
void ViewManager::UpdateBGM(const std::string& bgmName, bool infiniteLoop) const
{
    const auto battle = FieldModels::Battle();
    if (!bgmName.empty()) {
        SoundManager::Instance().PlayBGM(bgmName, infiniteLoop);
    } else if (battle && !battle->bgm.empty() && !FieldModels::AllEnemies().empty()) {
        SoundManager::Instance().PlayBGM(battle->bgm, true);
    }
}

void ViewManager::StopBGM() const
{
    const SoundManager& sound = SoundManager::Instance();
    // The name is copied because the getter returns a reference to the shared manager's string,
    // which could change while `StopBGM` is still using it.
    if (const std::string playing = sound.LastPlayedBackNameOfBGM(); !playing.empty()) {
        sound.StopBGM(playing);
    }
}

void ViewManager::UpdateMember(const std::string& new_member_id) const
{
    // The refill must come first, as the newcomer has no figure to find before it.
    spawner->RefillMembers();
    if (const auto newcomer = FindMember(new_member_id)) {
        newcomer->ActionAnimator->Play("SC_job_PlayerJoinAnim");
        Sound::PlaySE("SE_CS_PlayerJoinAnim");
    }
}

void ViewManager::CleanMembers() const
{
    // `Members` returns a finished list, so destroying figures does not disturb the loop.
    for (const Ref<SoldierAction>& member : Members()) {
        member->GetObject().DestroyNow();
    }
}

void ViewManager::CleanEnemies() const
{
    spawner->CleanEnemies();
}

bool ViewManager::IsFinishedQuestStartAnim() const
{
    return flow->IsFinishedQuestStartAnim();
}

bool ViewManager::IsTransitioningWave() const
{
    return flow->IsTransitioningWave();
}

void ViewManager::CheckNextWave() const
{
    flow->CheckNextWave();
}

void ViewManager::QuestFailureApply() const
{
    flow->QuestFailureApply();
}

void ViewManager::ShowContinueDialog(const ContinueInfo& info) const
{
    // A repeated call while the dialog is open does nothing, so the phone does not vibrate again.
    if (!IsShowingContinueDialog()) {
        ContinuePopup->SetActive(true);
        ContinuePopup->Get<ContinueViewManager>()->ShowContinueDialog(info);
        BattleFlow::notifyBattleIsOverByVibration();
    }
}

// Shows one skill use by a member. The enemies get their records at once, while the skill and its
// cost follow through a timer. A `context` marks the use as part of a joint attack, which the
// enemies are told along with their record.
void ViewManager::AttackApply(const SkillAttackFactInfo& fact,
                              const std::optional<VarothAttackContext>& context)
{
    const auto attacker = FindMember(fact.use_skill.uuid);
    if (!attacker) {
        Log::Error("スキル発動者({}) の兵種オブジェクトを見つけることができませんでした",
                   fact.use_skill.uuid);
        // Without an attacker no skill is set up, so the wave check is made here at once. In a
        // joint attack it is left out.
        if (!context) {
            CheckNextWave();
        }
        return;
    }
    for (const EnemyInfo& record : fact.enemies) {
        if (const auto enemy = FindEnemy(record.usolo_battle_enemy_data_id)) {
            enemy->TakeRecord(record, context.has_value());
        }
    }

    const bool isOwn = FieldModels::IsMe(fact.use_skill.usolo_battle_user_data_id);
    // One attack effect among several is enough: a skill that both attacks and buffs counts as an
    // attack.
    const bool isAttack = std::ranges::count(fact.effects, EffectInfo::EffectCategory_ATTACK,
                                             &EffectInfo::category) > 0;
    if (isAttack) {
        MainUIBoard->SetComboWithComboChanceIs(!isOwn);
    }
    if (isAttack && isOwn) {
        attacker->figure->Ignite();
    }
    // The callback runs after this call has returned, so it holds copies of the fact and the
    // context. The attacker is tested again because its figure may be gone by then, and in that
    // case the cost is not taken over either. Uses other than the player's own attacks wait 0 s.
    After(isAttack && isOwn ? kIgnitionLead : 0s, [this, attacker, fact, context] {
        if (attacker) {
            SkillsOf(*attacker).SkillSetUp(fact, context);
            TakeSkillCost(fact.use_skill);
        }
    });
}

void ViewManager::TakeSkillCost(const UseSkillInfo& use) const
{
    const auto member = FieldModels::Member(use.usolo_battle_user_data_id);
    if (!member) {
        return;
    }
    // The gauge is stored for whichever member used the skill; SP and the gauges on screen follow
    // just for the player.
    member->uattack_gage = use.uattack_gage;
    // Compares the model objects and not their ids, so `Member` and `Me` must hand out the same
    // object for the player.
    if (member == UsoloDataStore::Me()) {
        // Must be stored before `UpdateSpGage`, which reads the SP back from the player's model.
        member->sp = use.sp;
        UpdateSpGage();
        MainUIBoard->SetVarothAttackGauge(member->uattack_gage);
    }
}

void ViewManager::EnemyAttackApply(const SkillAttackFactInfo& fact) const
{
    if (const auto attacker = FindEnemy(fact.use_skill.usolo_battle_enemy_data_id)) {
        attacker->AttackSetUp(fact);
    }
    // The gauge is taken straight from the fact and is updated even when the attacking enemy was
    // not found.
    for (const MemberInfo& member : fact.members) {
        if (FieldModels::IsMe(member.usolo_battle_user_data_id)) {
            MainUIBoard->SetVarothAttackGauge(member.uattack_gage);
        }
    }
}

void ViewManager::MissAttackApply(int id, std::string_view cause) const
{
    const auto member = FieldModels::Member(id);
    const std::string uuid = member ? member->uuid : "";
    const auto actor = FindMember(uuid);
    if (!actor) {
        Log::Error("発動者uuid({}) usolo_id({})のオブジェクトが見つかりませんでした", uuid, id);
    } else if (cause == "PARALYSIS") {
        // Paralysis has a miss of its own; other causes share the general one.
        SkillsOf(*actor).MissAttackParalysis();
    } else {
        SkillsOf(*actor).MissAttack();
    }
}

void ViewManager::EnemyMissApply(int id) const
{
    if (const auto actor = FindEnemy(id)) {
        actor->MissAttack();
    } else {
        Log::Error("id {}の敵オブジェクトが発見できませんでした", id);
    }
}

void ViewManager::UpdateMemberStatus() const
{
    for (const auto& member : FieldModels::AllMembers()) {
        RefreshMember(*member);
    }
}

void ViewManager::UpdateMemberStatus(int usolo_battle_user_data_id) const
{
    if (const auto member = FieldModels::Member(usolo_battle_user_data_id)) {
        RefreshMember(*member);
    }
}

void ViewManager::RespawnApply(const std::vector<MemberInfo>& targetMembers) const
{
    for (const MemberInfo& member : targetMembers) {
        // The figure takes its numbers from the record passed in, not from the stored model.
        const auto actor = RefreshMember(member);
        if (!actor) {
            continue;
        }
        actor->ActionAnimator->Play("SC_job_respawn");
        if (FieldModels::IsMe(actor->BattleDataId)) {
            Sound::PlayPriorSE("SE_CS_ContinueSuccessAnim");
            // Reads the player's stored model and not the record, so the model must already hold
            // the new SP when this method is called.
            UpdateSpGage();
        } else {
            Sound::PlaySE("SE_CS_SkillEffect_4");
        }
    }
}

void ViewManager::ApplyEndRearWaveEffect(const std::vector<EffectInfo>& effects) const
{
    // The effects are handed over once, through the first member's `SkillAction`, and not once per
    // member. With no members on the field they are dropped.
    if (const auto members = Members(); !members.empty()) {
        SkillsOf(*members.front()).EndRearWave(effects);
    }
}

void ViewManager::DeleteActiveMembersEffectList() const
{
    for (const Ref<SoldierAction>& member : Members()) {
        SkillsOf(*member).DeleteEffectList();
    }
}

void ViewManager::ApplyRareDeadRespawn() const
{
    MainUIBoard->RecoverNextWaveImage->SetActive(true);
}

// Clears the played mark in the models of both sides, so that no status there counts as played any
// more. The figures themselves are not touched.
void ViewManager::StatusEffectPlayStateReset()
{
    const auto reset = [](const auto& models) {
        for (const auto& model : models) {
            for (StatusInfo& status : model->statuses) {
                status.IsPlayed = false;
            }
        }
    };
    reset(FieldModels::AllMembers());
    reset(FieldModels::AllEnemies());
}

void ViewManager::blockAllSkillBtn(Seconds time) const
{
    for (const Ref<SkillParam>& button : MainUIBoard->skillSlots) {
        button->SelfBlockBtnOn(time);
    }
}

void ViewManager::ReleaseBlockAllSkillBtn() const
{
    for (const Ref<SkillParam>& button : MainUIBoard->skillSlots) {
        button->SelfBlockBtnCancel();
    }
}

void ViewManager::ReleaseBlockUsedSkillBtn() const
{
    // The slot number must be that of an existing slot, since `at` throws on one out of range.
    MainUIBoard->skillSlots.at(CurrentSkillSlotNum)->SelfBlockBtnCancel();
}

// Marks the skill slots as waiting and blocks them without a time limit being passed, unlike
// `blockAllSkillBtn`. Reloading stays off until `initializeEnemiesAndUI` allows it again.
void ViewManager::BlockFallenPlayer() const
{
    for (const Ref<SkillParam>& button : MainUIBoard->skillSlots) {
        button->IsWaiting = true;
        button->SelfBlockBtnOn_NoCallback();
    }
    MainUIBoard->SetReloadEnabled(false);
}

void ViewManager::ShowBlindness(bool blind)
{
    // Drops a hide still pending from an earlier recovery. If the closing animation took 1 s and
    // blindness came back after 0.4 s, the old timer would otherwise switch the new screen off 0.6
    // s later.
    sightReturning.Cancel();
    if (blind) {
        BlindScreen->SetActive(true);
        BlindScreen->Play("OverlayStatusEffect_003_in");
        Sound::PlayPriorSE("SE_SC_OverlayStatusEffect_003_in");
    } else {
        BlindScreen->Play("OverlayStatusEffect_003_out");
        // The screen stays active until the closing animation is over. The length is asked for
        // after `Play`, so that it is meant for that animation.
        sightReturning =
            After(BlindScreen->StateLength(), [this] { BlindScreen->SetActive(false); });
    }
}

void ViewManager::AllAllyLockOff() const
{
    for (const Ref<SoldierAction>& member : Members()) {
        member->figure->cursor->SetActive(false);
    }
}

void ViewManager::AllEnemyLockOff() const
{
    for (const Ref<EnemyActionPlayer>& enemy : Enemies()) {
        enemy->figure->cursor->SetActive(false);
    }
}

// Draws from the stored model, so a new value must be written there first.
void ViewManager::UpdateSpGage() const
{
    if (const auto me = UsoloDataStore::Me()) {
        MainUIBoard->SPSet(me->max_sp, me->sp);
    }
}

void ViewManager::UpdateTimer(Seconds limit, Seconds remaining) const
{
    MainUIBoard->SetLimitTime(limit, remaining);
}

void ViewManager::UpdateMoney() const
{
    MainUIBoard->UpdateMoney();
}

void ViewManager::UpdateExp() const
{
    MainUIBoard->UpdateExp();
}

void ViewManager::SendChatMessage(const std::string& message, const MemberInfo& member) const
{
    MainUIBoard->ReceiveChatMessage(message, member);
}

// Compares the battle's drop counts with those on the UI and sends them to the room when they
// differ: 3, 1, 0 against a shown 2, 1, 0 is sent. The UI is not changed here but by
// `UpdateDropObjectCounts`, so until that runs a further call sends again. Without a battle the
// shown counts are returned and nothing is sent.
ObtainedItems ViewManager::NotifyChangeDropObjectCounts() const
{
    const auto battle = FieldModels::Battle();
    if (!battle) {
        return MainUIBoard->ObtainedItems();
    }
    const auto count = [&](int rarity) { return ToInt(battle->GetObtainedDropCounts(rarity)); };
    const ObtainedItems items(count(MainUI::RARITY_FOR_BRONZE_ITEM),
                              count(MainUI::RARITY_FOR_SILVER_ITEM),
                              count(MainUI::RARITY_FOR_GOLD_ITEM));
    if (!items.IsSameAs(MainUIBoard->ObtainedItems())) {
        controller->SendSynchronizeObtainedItems(items);
    }
    return items;
}

void ViewManager::UpdateDropObjectCounts(const ObtainedItems& obtainedItems) const
{
    MainUIBoard->SetDropObjectCounts(obtainedItems);
}

} // namespace SingleCampaign
