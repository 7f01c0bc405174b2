/*
 * Carries one action of the server from the link to the fighters on the field. The fighter that
 * the action names empties the link, has every fighter note how it is touched, waits for the combo
 * cut-in and then dispatches by action type. The others react in EndFirstAction, which is reached
 * directly, from a clip, or from the end of a skill's cut-in. The battle's shared animation flag
 * holds back the bars from the start of the action until afterCare clears it.
 */
#include "battle/common/field/ActionPlayer.h"

#include "battle/common/AffectList.h"
#include "battle/common/Command.h"
#include "battle/common/field/AttackEffectPlayer.h"
#include "battle/common/field/Cutins.h"
#include "battle/common/link/BattleLink.h"
#include "battle/common/screen/BattleScreen.h"
#include "engine/data/Text.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Builder.h"
#include "foundation/presentation/EffectAnimationController.h"
#include "foundation/sound/Cue.h"

#include <algorithm>

namespace {

constexpr Seconds kArtReadyMessage = 0.1s;
constexpr Seconds kArtTitleTime = 1.09s;
constexpr int kFlashOrder = 50;

/// When each flash goes up after the one before has gone, and how long it stays.
constexpr struct {
    Seconds pause;
    Seconds shown;
} kFlashTimes[] = {{0s, 0.167s}, {0s, 0.24s}, {0.22s, 0.4s}};

/// The reactions that are not hits, by precedence.
constexpr struct {
    // Pointing at the flag lets one table serve both MyPlayList, which sets it, and PlaySelect,
    // which uses it up.
    bool EffectList::* flag;
    const char* list;
    const char* state;
    const char* cue;
} kReactions[] = {
    {&EffectList::isDebuffed, "debuff_user_list", "status_down", "SE_GVG_SKILL_04"},
    {&EffectList::isBuffed, "buff_user_list", "status_up", "SE_GVG_SKILL_03"},
    {&EffectList::isRecovered, "recovered_user_list", "healing", "SE_GVG_SKILL_01"},
};

void Write(const Object& box, std::string_view name, std::string text)
{
    box.FindDescendant(name)->Get<Label>()->SetText(std::move(text));
}

} // namespace

void ActionPlayer::OnUpdate()
{
    // This refers to the link's own delta, which TakeAction empties, so whether the action is new
    // must be worked out before that call.
    const JsonObject& pending = Link().delta;
    // A new action's context arrives with it; the bars wait for the blow to land.
    const bool isActionNew = pending && !wasActionPending;
    wasActionPending = bool(pending);
    if (pending && TakesAction(pending)) {
        TakeAction();
    }
    if (!IsAnimation() && !isActionNew) {
        MyState();
    }
}

void ActionPlayer::DamageObjectSet()
{
    // Side "lhs" and position 2 look for "l_side_damage_2", so both fields must be set beforehand.
    damageScore =
        Find<Animator>(fmt::format("{}_side_damage_{}", attackSide == "lhs" ? 'l' : 'r', position));
}

// Through deadOrAlive this also clears the battle's animation flag, unless a battle overrides that
// step.
void ActionPlayer::ForceDataRefresh()
{
    MyState();
    deadOrAlive();
}

void ActionPlayer::MyPlayList(const JsonObject& action)
{
    currentDelta = action;
    EfList.AllReset();
    for (const auto& [key, value] : action.GetObject("attacked_user_list")) {
        const JsonObject hit = value.AsObject();
        // Every fighter keeps the uid of the last entry, whoever it is, since Target() needs it on
        // the one who acts. The damage and the flags are taken only from the fighter's own entry.
        AttackTarget = UidOf(hit);
        if (AttackTarget == myUID()) {
            attackDamage = hit.GetInt("damage");
            EfList.isAttacked = true;
            EfList.isKill = hit.GetBoolean("is_kill");
            EfList.isMissed = readsMisses && hit.GetBoolean("is_miss");
        }
    }
    for (const auto& reaction : kReactions) {
        EfList.*reaction.flag = std::ranges::any_of(
            AffectListGenerate(action.GetObject(reaction.list)),
            [this](const JsonObject& entry) { return UidOf(entry) == myUID(); });
    }
}

// Plays at most one reaction, a hit before all others. Each flag is cleared as it is used, but
// those passed over stay set: a fighter both hit and debuffed is knocked back now, and would play
// the debuff if this were called again before the next action is noted.
void ActionPlayer::PlaySelect()
{
    // The redraw comes first, so the bar drops to its new length together with the blow, and the
    // reaction's clip starts after the standing or fallen pose.
    ForceDataRefresh();
    if (std::exchange(EfList.isAttacked, false)) {
        ActionAttacked(std::exchange(EfList.isMissed, false));
        return;
    }
    for (const auto& reaction : kReactions) {
        if (std::exchange(EfList.*reaction.flag, false)) {
            PlayOnFigure(reaction.state);
            Lumbra::Cue::PlaySE(reaction.cue);
            return;
        }
    }
}

void ActionPlayer::EndFirstAction()
{
    for (const Ref<Object>& fighter : Fighters()) {
        // The one who acts is left out here; where it must react too, as in a recovery or an art,
        // the caller runs its own PlaySelect afterwards.
        if (fighter->Name() != myUID()) {
            fighter->Get<ActionPlayer>()->PlaySelect();
        }
    }
    Screen().GreyOutObject->SetActive(false);
}

void ActionPlayer::deadOrAlive()
{
    // A fighter without a record counts as having 0 and lies down. A negative value leaves the
    // pose alone.
    if (const int hp = Member() ? Member()->hp : 0; hp >= 0) {
        GetObject().Get<Animator>()->Play(hp == 0 ? "knock_out" : "idle");
    }
    afterCare();
}

bool ActionPlayer::TakesAction(const JsonObject& action) const
{
    return action.GetString("uid") == myUID() &&
           action.GetString("action_type") != Command::ACTION_TYPE_CANNON;
}

// An attack runs as the battle's own routine, and a skill or an art goes on from its clip. A
// recovery has no clip to wait for, so everyone reacts at once. Any other type has nothing to play
// and must release the animation flag here, or the bars would stay frozen.
void ActionPlayer::Dispatch(const std::string& type, int jobId, int effectCode)
{
    if (type == Command::ACTION_TYPE_ATTACK) {
        Start(analyzeAttackDelta(jobId, effectCode));
    } else if (type == Command::ACTION_TYPE_SKILL) {
        analyzeSkillDelta();
    } else if (type == Command::ACTION_TYPE_ART) {
        analyzeArtEffectDelta();
    } else if (type == Command::ACTION_TYPE_RECOVERY ||
               type == Command::ACTION_TYPE_RECOVERY_SIEGE) {
        EndFirstAction();
        PlaySelect();
    } else {
        if (type == Command::ACTION_TYPE_PREPARE_ART) {
            popupMessage(kArtReadyMessage);
        }
        afterCare();
    }
}

void ActionPlayer::analyzeSkillDelta()
{
    popupMessage(Style().skillMessage);
    PlaySkillClip();
    // Only the player's own skill gets the slash, blow or arrow here, timed by the row's style.
    if (IsPlayersAction()) {
        skillAttackEffect();
    }
}

void ActionPlayer::analyzeArtEffectDelta()
{
    PlayOnFigure(Style().art);
    popupMessage(Style().artMessage);
}

void ActionPlayer::MyState()
{
    // Static, because `member` may refer to it; without a record the box shows an empty name and
    // zeros.
    static const SolParam kNobody;
    const SolParam& member = Member() ? *Member() : kNobody;
    const int hp = ShownHp(member);
    // The bar is scaled in width alone, and the clamp keeps it from growing past its frame when
    // the value exceeds the maximum.
    GetObject()
        .FindChild("HP/HPbarPosition/hp_bar")
        ->SetScale({Clamp01(Ratio(hp, member.hpMax)), 1});
    if (Status) {
        Write(*Status, "PName", member.name);
        Write(*Status, "StatusHp", groupsDigits ? Grouped(hp) : std::to_string(hp));
        Write(*Status, "StatusSp", std::to_string(member.gvgSP));
    }
}

bool ActionPlayer::IsPlayersAction() const
{
    return currentDelta.GetString("uid") == std::to_string(PlayerId());
}

Ref<Object> ActionPlayer::Target() const
{
    for (const Ref<Object>& fighter : Fighters()) {
        if (fighter->Name() == AttackTarget) {
            return fighter;
        }
    }
    return {};
}

void ActionPlayer::PlayOnFigure(std::string_view state) const
{
    Figure().Get<Animator>()->Play(state, 0);
}

void ActionPlayer::PlaySkillClip()
{
    PlayOnFigure(IsPlayersAction() ? Style().skill : Style().skillWithoutCutin);
    if (IsPlayersAction()) {
        // CutinReceiver::CutinEnd calls this, so the others react to the player's skill only once
        // the slide is over.
        Find<CutinReceiver>("cutin_wrapper")->skillStarter =
            Owned(this, [this] { EndFirstAction(); });
    }
}

void ActionPlayer::popupMessage(Seconds delay)
{
    // The message is copied now, since another action may have replaced `currentDelta` by the time
    // it opens.
    After(delay,
          [this, message = currentDelta.GetString("message")] { Screen().MessageOpen(message); });
}

void ActionPlayer::skillAttackEffect()
{
    // SelectEffect reads the kind and the side when the hit lands, 2.734 s from now in the front
    // row, not when this is scheduled.
    After(Style().hit, [effect = Figure().Get<AttackEffectPlayer>()] { effect->SelectEffect(); });
}

Routine ActionPlayer::ShowArtTitle()
{
    Find<ArtTitle>("art_screen_wrapper")->Show(currentDelta.GetString("art_name"));
    // The reactions wait until the title has had its time; the others go first, then the one who
    // used the art.
    co_await Wait(kArtTitleTime);
    EndFirstAction();
    PlaySelect();
}

Routine ActionPlayer::PlaySpecialEffect(Ref<Object> root, int jobId, int effectCode,
                                        std::string mode, Vec2 shift)
{
    EffectAnimationController& effect = EffectAnimationController::Create();
    effect.m_vecShift = shift;
    return effect.Initialize(root, std::to_string(jobId), std::to_string(effectCode), mode);
}

std::string ActionPlayer::UidOf(const JsonObject& entry)
{
    return entry.Get("uid").AsText();
}

// Takes the flash by value, because the routine outlives the call that starts it.
Routine ActionPlayer::ShowFlashes(Flash flash, Seconds lead)
{
    if (!flash.parent) {
        co_return;
    }
    const Template authored = Resources::FindTemplate(flash.templatePath);
    if (lead > 0s) {
        co_await Wait(lead);
    }
    // Counted from the end of the lead, the flashes show from 0 to 0.167 s, from 0.167 to 0.407 s
    // and from 0.627 to 1.027 s.
    for (const auto& time : kFlashTimes) {
        if (time.pause > 0s) {
            co_await Wait(time.pause);
        }
        // The parent may have been destroyed during a wait, so it is tested again before each
        // flash.
        if (!flash.parent) {
            co_return;
        }
        Ref<Object> piece;
        if (authored) {
            Object& made = Resources::Instantiate(flash.templatePath, flash.parent);
            made.SetPosition(flash.position);
            made.SetScale({flash.scale, flash.scale});
            piece = made;
        } else {
            piece = Builder(*flash.parent)
                        .Sprite("Flash", flash.picture, flash.position)
                        .Scaled(flash.scale)
                        .Sorted(SortingLayer::Effects, kFlashOrder);
        }
        // The piece removes itself after the same time as the wait below, so two flashes do not
        // overlap.
        piece->DestroyAfter(time.shown);
        co_await Wait(time.shown);
    }
}

Routine ActionPlayer::Blink(Ref<Object> flash, Seconds lead)
{
    if (lead > 0s) {
        co_await Wait(lead);
    }
    for (const auto& time : kFlashTimes) {
        if (time.pause > 0s) {
            co_await Wait(time.pause);
        }
        if (!flash) {
            co_return;
        }
        flash->SetActive(true);
        co_await Wait(time.shown);
        // The object may have gone while it was showing.
        if (flash) {
            flash->SetActive(false);
        }
    }
}

void ActionPlayer::TakeAction()
{
    // Emptying the link keeps the other fighters from taking the same action and makes room for
    // the next.
    currentDelta = std::exchange(Link().delta, {});
    // All must have noted the action before it starts, because EndFirstAction only plays what was
    // noted.
    for (const Ref<Object>& fighter : Fighters()) {
        fighter->Get<ActionPlayer>()->MyPlayList(currentDelta);
    }
    // The combo cut-in returns its length, or zero if there is none, and the action waits that
    // long.
    Start(actionExe(Find<ComboCutin>("combo_cutin_wrapper")
                        ->Play(currentDelta.GetArray("cutin_chain"), Link())));
}

Routine ActionPlayer::actionExe(Seconds delay)
{
    // Set before the wait, so that the bars do not give away the result during the combo cut-in.
    IsAnimation() = true;
    co_await Wait(delay);
    const std::string type = currentDelta.GetString("action_type");
    AttackEffectPlayer& effect = *Figure().Get<AttackEffectPlayer>();
    effect.isOwnSide = attackSide == "lhs";
    // Must precede Dispatch, whose skill branch schedules the effect chosen here.
    effect.Choose(currentDelta.GetString("attack_effect"), type == Command::ACTION_TYPE_SKILL);
    Dispatch(type, currentDelta.GetInt("job_mst_id"),
             currentDelta.GetInt("special_charactor_effect"));
}

// A miss skips the recoil and the sound but still shows "Miss" in the read-out. There is no
// read-out until DamageObjectSet has found one.
void ActionPlayer::ActionAttacked(bool isMissed) const
{
    if (!isMissed) {
        PlayOnFigure("knock_back");
        Lumbra::Cue::PlaySE("SE_GVG_SKILL_02");
    }
    if (damageScore) {
        damageScore->Play("damage_jump", 0);
        Write(damageScore->GetObject(), "damage_score",
              isMissed ? "Miss" : std::to_string(attackDamage));
    }
}
