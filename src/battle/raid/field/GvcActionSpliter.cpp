/*
 * Plays the raid's actions on one figure of the guild's side, and keeps its box from showing a
 * loss before the blow is seen. The hooks here fit BattleActionPlayer to the raid, with
 * currentDelta as the action in play; EndFirstAction passes that on to the enemies, and their
 * actions come back through ReactToEnemy. AwaitBlows holds the points last drawn in heldHp,
 * MyState replaces them with what a blow left, and ShownHp falls back on the member's record when
 * nothing is held.
 */
#include "battle/raid/field/GvcActionSpliter.h"

#include "battle/common/AffectList.h"
#include "battle/common/Command.h"
#include "battle/common/field/BattleActionPlayerMembers.h"
#include "battle/raid/enemy/GvcEnemyManager.h"
#include "battle/raid/field/GvcFormation.h"
#include "battle/raid/link/GvcJsonHolder.h"
#include "battle/raid/screen/GvcMain.h"
#include "battle/raid/screen/GvcUIBtnObjects.h"
#include "engine/animation/Animator.h"
#include "engine/data/Text.h"
#include "foundation/presentation/EffectAnimationController.h"

#include <algorithm>

namespace {

using Effect = EffectAnimationController;

constexpr Seconds kAttackMessage = 3s;
constexpr Color kOwnName = Color::Bytes(251, 224, 0);

constexpr PlaybackStyle kRaidLine = [] {
    PlaybackStyle style = kFrontLine;
    style.skillMessage = 2.5s;
    return style;
}();

/// What a blow says that its target had, 0 if it does not say.
int BeforeHp(const JsonObject& hit)
{
    return ParseInt(hit.GetString("before_hp")).value_or(0);
}

} // namespace

template class BattleActionPlayer<GvcMain>;

BattleScreen& GvcActionSpliter::Screen() const
{
    return *MainClass->uiObjects;
}

std::vector<Ref<Object>> GvcActionSpliter::Fighters() const
{
    return MainClass->formation->LhsUserList;
}

const SolParam* GvcActionSpliter::Member() const
{
    // The player's figure may bear kOwnFigure instead of a uid, so its number comes from PlayerId.
    // A name that is no number finds no member.
    const std::optional<int> uid = IsPlayer() ? PlayerId() : ParseInt(myUID());
    return uid ? MainClass->formation->FindMember(*uid) : nullptr;
}

const PlaybackStyle& GvcActionSpliter::Style() const
{
    return kRaidLine;
}

bool GvcActionSpliter::IsPlayer() const
{
    return myUID() == kOwnFigure || myUID() == std::to_string(PlayerId());
}

void GvcActionSpliter::OnCreate()
{
    MainClass = Find<GvcMain>("GameManager");
    attackSide = "lhs";
    readsMisses = false;
}

void GvcActionSpliter::OnStart()
{
    ForceDataRefresh();
    if (myUID() == kSharedFigure) {
        GetObject().FindChild("HP")->SetActive(false);
        PlayOnFigure("offstage");
    }
}

bool GvcActionSpliter::TakesAction(const JsonObject& action) const
{
    if (MainClass->IsTransitionMode ||
        action.GetString("action_type") == Command::ACTION_TYPE_CANNON) {
        return false;
    }
    // If the player's uid is 7, the figure named kOwnFigure takes the actions of "7".
    return action.GetString("uid") == (IsPlayer() ? std::to_string(PlayerId()) : myUID());
}

void GvcActionSpliter::Dispatch(const std::string& type, int jobId, int effectCode)
{
    if (type == Command::ACTION_TYPE_RECOVERY_SIEGE) {
        afterCare();
    } else {
        ActionPlayer::Dispatch(type, jobId, effectCode);
    }
}

Routine GvcActionSpliter::analyzeAttackDelta(int jobId, int effectCode)
{
    co_await Wait(Style().attackStart);
    Strike("front_attack", jobId, effectCode, Command::GAMEMODE_GVC);
}

void GvcActionSpliter::Strike(const std::string& clip, int jobId, int effectCode,
                              const char* gameMode)
{
    const bool isMeteor = Effect::IsEqualType(Effect::TYPE_METEOR, effectCode);
    const bool isBeam = Effect::IsEqualType(Effect::TYPE_BEAM, effectCode);
    popupMessage(kAttackMessage);
    // A meteor turns "front_attack" into "front_attack_outrange".
    PlayOnFigure(isMeteor ? clip + "_outrange" : clip);
    if (!Effect::IsEqualType(Effect::TYPE_NONE, effectCode)) {
        // A meteor is rooted at the target's cursor and a beam at the figure's Job; other effects
        // get no root.
        const Ref<Object> root = isMeteor ? Find("TargetCursorForEnemy")
                                 : isBeam ? Figure().FindChild("Job")
                                          : nullptr;
        Start(PlaySpecialEffect(root, jobId, effectCode, gameMode));
    }
}

void GvcActionSpliter::analyzeSiegeAttackDelta()
{
    ShowCastleDamage();
    PlayOnFigure("front_siege_attack");
    popupMessage(Style().siegeMessage);
}

void GvcActionSpliter::ShowCastleDamage() const
{
    const Ref<Object> castle = Find("r_side_damage_castle");
    const JsonObject hit = currentDelta.GetObject("attacked_user_list").GetObject("0");
    // Without a castle in the scene, or an entry "0" in the list, the old number stays.
    if (castle && hit) {
        castle->FindDescendant("damage_score")
            ->Get<Label>()
            ->SetText(NumberText(hit.Get("damage").AsNumber()));
    }
}

void GvcActionSpliter::EndFirstAction()
{
    ActionPlayer::EndFirstAction();
    // The enemies react once the base has ended the first action. A killing action gets no strike
    // back.
    MainClass->EnemyManager->AffectToEnemy(currentDelta, !currentDelta.GetBoolean("is_kill"));
}

void GvcActionSpliter::ReactToEnemy(const JsonObject& action)
{
    // The guild's action may still be in play, and EndFirstAction hands currentDelta to the
    // enemies. It is put back so that they do not get their own action there.
    JsonObject guildAction = currentDelta;
    MyPlayList(action);
    PlaySelect();
    currentDelta = std::move(guildAction);
}

void GvcActionSpliter::deadOrAlive()
{
    if (myUID() != kSharedFigure) {
        ActionPlayer::deadOrAlive();
    }
}

void GvcActionSpliter::AwaitBlows(const JsonObject& guildAction, const JsonObject& enemyAction)
{
    const JsonObject guildHit = HitOn(guildAction);
    // When both actions hit the fighter, the guild's is taken as the first blow, and its before_hp
    // counts.
    const JsonObject hit = guildHit ? guildHit : HitOn(enemyAction);
    if (!hit) {
        // A context that brings no blow on the fighter says nothing of one still on its way.
        if (!IsBlowOnItsWay()) {
            heldHp.reset();
        }
        return;
    }
    heldHp.reset();
    const SolParam* member = Member();
    if (member && member->uid == drawnUid) {
        // If the box shows 80 and the record already says 50, it stays at 80 until the blow is
        // seen.
        heldHp = drawnHp;
    } else if (const int found = BeforeHp(hit); found > 0) {
        // One who has just taken this place has had somebody else's points drawn: the box shows
        // what the first blow found, where it says.
        heldHp = found;
    }
}

bool GvcActionSpliter::IsBlowOnItsWay() const
{
    // A blow counts while it is being played here, and also while an enemy's action that hits this
    // fighter waits to land.
    return EfList.isAttacked ||
           std::ranges::any_of(MainClass->EnemyManager->Landing(),
                               [this](const JsonObject& action) { return bool(HitOn(action)); });
}

void GvcActionSpliter::StandStill() const
{
    // A fighter whose record has no points left is down, or falls when the blow is seen to land.
    if (const SolParam* member = Member(); member && member->hp != 0) {
        GetObject().Get<Animator>()->Play("idle");
    }
}

void GvcActionSpliter::MyState()
{
    if (EfList.isAttacked) {
        // The record may already count later blows: the box shows what this one left.
        const std::int64_t beforeHp = BeforeHp(HitOn(currentDelta));
        // If the blow does not tell its before_hp, nothing is held and the box shows the record.
        heldHp.reset();
        if (beforeHp > 0) {
            // 100 points and a damage of 30 leave 70, and a damage of 130 leaves 0. The check
            // above keeps the upper bound over the lower one, as clamp needs.
            heldHp =
                static_cast<int>(std::clamp<std::int64_t>(beforeHp - attackDamage, 0, beforeHp));
        }
    }
    ActionPlayer::MyState();
    const SolParam* member = Member();
    // Notes what was shown and for whom, so that AwaitBlows can hold it for the same member and
    // not for one who takes the place later.
    drawnHp = member ? ShownHp(*member) : 0;
    drawnUid = member ? member->uid : 0;
    if (Status) {
        Status->FindChild("PName")->Get<Label>()->color = IsPlayer() ? kOwnName : Color::White();
    }
}

int GvcActionSpliter::ShownHp(const SolParam& member) const
{
    // A held 0 is a value like any other and shows 0; the record is used when nothing is held.
    return heldHp.value_or(member.hp);
}

JsonObject GvcActionSpliter::HitOn(const JsonObject& action) const
{
    for (const JsonObject& hit : AffectListGenerate(action.GetObject("attacked_user_list"))) {
        // The first entry with this figure's uid is taken. The empty object after the loop tests
        // as false, which callers read as no hit.
        if (UidOf(hit) == myUID()) {
            return hit;
        }
    }
    return {};
}
