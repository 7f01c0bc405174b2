#pragma once

#include "campaign/field/PlayerLoad.h"
#include "campaign/joint/VarothAttackContext.h"
#include "engine/data/Json.h"
#include "engine/scene/Object.h"

#include <optional>

inline namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace SingleCampaign {

namespace Structure {
struct ContinueInfo;
struct EffectInfo;
struct MemberInfo;
struct ObtainedItems;
struct SkillAttackFactInfo;
struct UseSkillInfo;
} // namespace Structure

class ActorSpawner;
class BattleFlow;
class BehaviourController;
class ChatViewManager;
class EnemyActionPlayer;
class MainUI;
class SoldierAction;
class VarothAttackManager;
class VarothAttackViewManager;

/// Draws the battle that the room's models hold. It applies each fact to the actors itself, and
/// leaves their creation to an ActorSpawner and the start and end of waves to a BattleFlow.
class ViewManager : public Component {
public:
    static constexpr Seconds WAIT_TIME_BOSS_APPEAR_ANIMATION = 5s;
    static constexpr Seconds WAIT_TIME_SWITCH_NEW_WAVE = 3s;
    static constexpr Seconds WAIT_TIME_QUEST_END = 3s;
    static constexpr char SKILL_ACTION_JSON[] =
        "/client_files/json/single_campaign_skill_action.json";

    /// Empty when the member or enemy has no actor.
    static Ref<SoldierAction> FindMember(std::string_view uuid);
    static Ref<EnemyActionPlayer> FindEnemy(int dataId);
    /// In the order of their slots, and of their creation.
    std::vector<Ref<SoldierAction>> Members() const;
    std::vector<Ref<EnemyActionPlayer>> Enemies() const;

    /// Builds the field, and starts the battle at once or after the countdown.
    void Initialize(std::function<void()> OnFinishIntroAnimation);
    /// Only before the first initialisation.
    void BackgroundSet(const std::string& backgroundName);
    void ShowBackground(const TexturePtr& texture) const;
    /// Refills the member actors, and shows the newcomer joining.
    void UpdateMember(const std::string& new_member_id) const;
    void CleanMembers() const;
    void CleanEnemies() const;
    bool IsShowLoadingWrapper() const { return LoadingWrapper->IsActive(); }
    /// Without a name, the battle's own music while it has enemies.
    void UpdateBGM(const std::string& bgmName = {}, bool infiniteLoop = true) const;
    void StopBGM() const;

    /// The countdown has ended, or there was none.
    bool IsFinishedQuestStartAnim() const;
    /// From a wave's clear banner to the next wave's start banner.
    bool IsTransitioningWave() const;
    /// The battle was entered at its start, and not reloaded since.
    bool IsAtQuestStart() const;
    void InitializeNewWave() const;
    /// Starts the end of the wave or the quest, if the models say that it is finished.
    void CheckNextWave() const;
    void QuestFailureApply() const;
    void ShowContinueDialog(const Structure::ContinueInfo& info) const;
    bool IsShowingContinueDialog() const { return ContinuePopup->IsActive(); }

    void AttackApply(const Structure::SkillAttackFactInfo& fact,
                     const std::optional<VarothAttackContext>& context = {});
    void EnemyAttackApply(const Structure::SkillAttackFactInfo& fact) const;
    void MissAttackApply(int id, std::string_view cause) const;
    void EnemyMissApply(int id) const;
    void UpdateMemberStatus() const;
    void UpdateMemberStatus(int usolo_battle_user_data_id) const;
    void RespawnApply(const std::vector<Structure::MemberInfo>& targetMembers) const;
    void ApplyEndRearWaveEffect(const std::vector<Structure::EffectInfo>& effects) const;
    void DeleteActiveMembersEffectList() const;
    void ApplyRareDeadRespawn() const;
    /// Lets every status be presented once more.
    static void StatusEffectPlayStateReset();
    /// The first action that the skill action table names for an effect; empty if there is none.
    std::string SkillActionOf(const Structure::EffectInfo& effect) const;

    void blockAllSkillBtn(Seconds time) const;
    void ReleaseBlockAllSkillBtn() const;
    void ReleaseBlockUsedSkillBtn() const;
    /// Blocks the skills and the reload buttons of a player who has fallen.
    void BlockFallenPlayer() const;
    /// Darkens the field for a blinded player, or lets it clear.
    void ShowBlindness(bool blind);
    void AllAllyLockOff() const;
    void AllEnemyLockOff() const;

    void UpdateSpGage() const;
    void UpdateTimer(Seconds limit, Seconds remaining) const;
    void UpdateMoney() const;
    void UpdateExp() const;
    void SendChatMessage(const std::string& message, const Structure::MemberInfo& member) const;
    /// The battle model's treasure counts; they are shared with the room if the HUD's differ.
    Structure::ObtainedItems NotifyChangeDropObjectCounts() const;
    void UpdateDropObjectCounts(const Structure::ObtainedItems& obtainedItems) const;

    /// The slot of the last skill that this client asked for.
    int CurrentSkillSlotNum = 0;
    SoldierSheets sheets;

    Ref<BehaviourController> controller;
    Ref<MainUI> MainUIBoard;
    Ref<ChatViewManager> chat;
    Ref<VarothAttackManager> jointAttack;
    Ref<VarothAttackViewManager> jointAttackView;
    Ref<ActorSpawner> spawner;
    Ref<BattleFlow> flow;

    /// The two sides of the field.
    Ref<Object> Left;
    Ref<Object> Right;
    /// Where a missed attack runs to.
    Ref<Object> TargetMultiAttack;
    std::vector<Ref<Image>> backgrounds;
    Ref<Animator> BlindScreen;
    Ref<Object> ContinuePopup;
    Ref<Object> LoadingWrapper;
    Ref<Object> VABlockPopUp;

private:
    void OnStart() override;
    void LoadSkillActions();
    void RunEntryLock();
    void SetBootButtonsInteractable(bool interactable) const;
    void initializeEnemiesAndUI() const;
    void TakeSkillCost(const Structure::UseSkillInfo& use) const;

    JsonObject SkillActionJson;
    TimerHandle sightReturning;
};

} // namespace SingleCampaign
