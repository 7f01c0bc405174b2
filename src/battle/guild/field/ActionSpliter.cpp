/*
 * Plays a guild battle's actions on a fighter: clips, messages, beam and meteor flashes, and siege
 * attacks on the castle. Dispatch sends a siege attack to PlaySiegeAttack while the castle is
 * shown and leaves other actions to the base player. An attack runs through Strike; a skill with a
 * second effect runs through PlayTwice, which makes a copy of the fighter, lets both strike and
 * then destroys the copy. The flags isAttackTwice, isPlayTwice and isDouble are shared between
 * these routines and decide which of the base player's steps are left out meanwhile.
 */
#include "battle/guild/field/ActionSpliter.h"

#include "battle/common/Command.h"
#include "battle/common/FighterLayout.h"
#include "battle/common/SpriteAtlasController.h"
#include "battle/common/field/BattleActionPlayerMembers.h"
#include "battle/common/field/SolderLoad.h"
#include "battle/guild/link/JsonHolder.h"
#include "battle/guild/link/SetSolderData.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "battle/guild/siege/CastleActionSpliter.h"
#include "battle/guild/status/AbnormalStatusViewTapController.h"
#include "battle/guild/status/GVGSealViewController.h"
#include "engine/data/Text.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "foundation/presentation/EffectAnimationController.h"

namespace {

using Effect = EffectAnimationController;

constexpr Seconds kBeamMove = 0.7s;
constexpr Seconds kBeamHold = 2s;
constexpr Seconds kOthersWindUp = 1.6824615s;
constexpr Seconds kDoubleStays = 2.7s;
// Counted in frames, not seconds, so its length follows the frame rate: 0.2 s at 60 frames per
// second.
constexpr int kFramesUntilDoubleHides = 12;
constexpr Vec2 kDoubleOffset{0.049, -0.038};

} // namespace

// Generates the template's code for Main here, where Main is a complete type; the header only
// declares it.
template class BattleActionPlayer<Main>;

BattleScreen& ActionSpliter::Screen() const
{
    return *MainClass->uiObjects;
}

std::vector<Ref<Object>> ActionSpliter::Fighters() const
{
    std::vector<Ref<Object>> fighters = MainClass->LhsUserList;
    fighters.insert(fighters.end(), MainClass->RhsUserList.begin(), MainClass->RhsUserList.end());
    return fighters;
}

// Null when the uid is not a number, as with the rear figure's "back_obj", so callers must check
// the result.
const SolParam* ActionSpliter::Member() const
{
    const std::optional<int> uid = ParseInt(myUID());
    return uid ? MainClass->GetObject().Get<SetSolderData>()->FindMember(*uid) : nullptr;
}

void ActionSpliter::OnCreate()
{
    MainClass = Find<Main>("GameManager");
}

void ActionSpliter::OnStart()
{
    ForceDataRefresh();
    if (IsStandIn()) {
        GetObject().FindChild("HP")->SetActive(false);
        GetObject().Get<Animator>()->Play(isDouble ? "idle" : "offstage");
    }
}

bool ActionSpliter::TakesAction(const JsonObject& action) const
{
    // The double bears its fighter's uid, so without this check it would take the same action a
    // second time.
    return !IsStandIn() && ActionPlayer::TakesAction(action);
}

void ActionSpliter::EndFirstAction()
{
    // During a double attack the end of the action is left to PlayTwice, which calls afterCare
    // once the copy is gone.
    if (!isAttackTwice && !isDouble) {
        ActionPlayer::EndFirstAction();
    }
}

void ActionSpliter::deadOrAlive()
{
    if (!IsStandIn()) {
        ActionPlayer::deadOrAlive();
    }
}

void ActionSpliter::endSiegeAttack()
{
    MainClass->CsSpliter->CastleDamage();
}

void ActionSpliter::AppearBeamEffect(int)
{
    Start(ShowFlashes(BeamFlash(), 0s));
}

void ActionSpliter::AppearSiegeBeamEffect(int)
{
    // The figure returns to its slot's origin at the moment the flashes begin, since both wait for
    // kSiegeFlashLead.
    After(kSiegeFlashLead, [this] { GetObject().SetPosition({}); });
    Start(ShowFlashes(BeamFlash(), kSiegeFlashLead));
}

void ActionSpliter::AppearSiegeAttackMeteor(const std::string& effectname)
{
    Start(ShowFlashes(MeteorFlash(Find("LeftMeteorHock"), {}, effectname), kSiegeFlashLead));
}

void ActionSpliter::Dispatch(const std::string& type, int jobId, int effectCode)
{
    // Cleared for each action, because a flag left by an earlier double attack would keep
    // EndFirstAction from ending this one. analyzeSkillDelta sets it again where needed.
    isAttackTwice = false;
    const CastleActionSpliter& castle = *MainClass->CsSpliter;
    // With the castle hidden, a siege attack is played by the base player like any other action.
    if (type != Command::ACTION_TYPE_ATTACK_SIEGE || !castle.IsCastleShown()) {
        ActionPlayer::Dispatch(type, jobId, effectCode);
        return;
    }
    // Only the hit under key "0" is shown; without it the score keeps its former text.
    if (const JsonObject hit = currentDelta.GetObject("attacked_user_list").GetObject("0")) {
        castle.damageScore->GetObject().GetBelow<Label>()->SetText(
            NumberText(hit.Get("damage").AsNumber()));
    }
    PlaySiegeAttack(jobId, effectCode);
    popupMessage(Style().siegeMessage);
}

Routine ActionSpliter::analyzeAttackDelta(int jobId, int effectCode)
{
    co_await Wait(Style().attackStart);
    popupMessage(kAttackMessage);
    co_await Strike(jobId, effectCode);
}

void ActionSpliter::analyzeSkillDelta()
{
    const JsonObject second = currentDelta.GetObject("special_attack_effect_info");
    // The presence of the second effect's object is what makes the skill a double attack.
    isAttackTwice = bool(second);
    if (!isAttackTwice) {
        ActionPlayer::analyzeSkillDelta();
        return;
    }
    PlaySkillClip();
    // While one double is still out, a further double skill makes no second copy; it shows only
    // its message and its effect.
    if (!isPlayTwice) {
        Start(PlayTwice(second.GetInt("job_mst_id"), second.GetInt("special_charactor_effect"),
                        IsPlayersAction() ? Style().hit : kOthersWindUp));
        return;
    }
    if (IsPlayersAction()) {
        popupMessage(Style().skillMessage);
    }
    skillAttackEffect();
}

void ActionSpliter::PlaySiegeAttack(int jobId, int effectCode)
{
    PlaySiegeClip(effectCode);
    Start(PlaySpecialEffect(EffectRoot(effectCode, Find("LeftMeteorHock")), jobId, effectCode,
                            Command::GAMEMODE_GVG));
}

void ActionSpliter::MyState()
{
    if (IsStandIn()) {
        return;
    }
    ActionPlayer::MyState();
    MainClass->uiObjects->SetMaxHP();
    const SolParam* member = Member();
    if (member && StatusSeal) {
        StatusSeal->FindDescendant("PName")->Get<Label>()->SetText(member->name);
        StatusSeal->GetBelow<GVGSealViewController>()->Boot(*MainClass, MainClass->AllData,
                                                            member->heroType, member->sealImgList);
    }
    if (member && StatusAbnormal) {
        auto& effects = *MainClass->GetObject().Get<AbnormalStatusController>();
        StatusAbnormal->Get<AbnormalStatusViewTapController>()->Draw(effects, member->uid,
                                                                     member->name);
    }
}

void ActionSpliter::LineUpWith(const Object& target) const
{
    // Keeps the x of the fighter's slot and takes the target's y: with the slot at (2, 0) and the
    // target at (-1, 0.5), the fighter moves to (2, 0.5).
    Tween::MoveToWorld(GetObject(),
                       {GetObject().Parent()->WorldPosition().x, target.WorldPosition().y},
                       kBeamMove);
}

void ActionSpliter::PlaySiegeClip(int effectCode) const
{
    const bool isRanged = effectCode == Effect::TYPE_BEAM || effectCode == Effect::TYPE_METEOR;
    PlayOnFigure(isRanged ? "front_siege_attack_outrange" : "front_siege_attack");
}

Ref<Object> ActionSpliter::EffectRoot(int effectCode, Ref<Object> meteorTarget) const
{
    // Null tells the caller that the effect has no root, which is the case for everything but
    // beams and meteors.
    if (Effect::IsEqualType(Effect::TYPE_METEOR, effectCode)) {
        return meteorTarget;
    }
    return Effect::IsEqualType(Effect::TYPE_BEAM, effectCode) ? Figure().FindChild("Job") : nullptr;
}

ActionPlayer::Flash ActionSpliter::BeamFlash() const
{
    return {"Sprites/ex_attack/effect", "Field/beam_flash", GetObject(), {0.5, 0.13}, 0.003};
}

ActionPlayer::Flash ActionSpliter::MeteorFlash(Ref<Object> target, Vec2 position,
                                               std::string effectname)
{
    return {"Sprites/ex_attack/" + effectname, "Field/meteor_flash", target, position, 0.35};
}

Routine ActionSpliter::Strike(int jobId, int effectCode)
{
    const bool isBeam = Effect::IsEqualType(Effect::TYPE_BEAM, effectCode);
    const bool isMeteor = Effect::IsEqualType(Effect::TYPE_METEOR, effectCode);
    const bool isRanged = isBeam || isMeteor;
    const Ref<Object> target = Target();
    // The double does not line up by itself, since it was placed under its fighter and moves along
    // with it.
    const bool linesUp = isBeam && target && !isDouble;
    if (linesUp) {
        LineUpWith(*target);
    }
    PlayOnFigure(isRanged ? "front_attack_outrange" : "front_attack");
    // A double's close attack starts from its own "Job" child; the fighter's own close attack has
    // no root.
    const Ref<Object> root =
        isDouble && !isRanged ? GetObject().FindChild("Job") : EffectRoot(effectCode, target);
    // The double's meteor falls on the target too, beside its fighter's.
    const Vec2 shift = isDouble && isMeteor ? Vec2{-kDoubleOffset.x, kDoubleOffset.y} : Vec2{};
    // For a double's meteor the shift is (-0.049, -0.038), which is kDoubleOffset with its x
    // mirrored; in all other cases it is zero.
    co_await PlaySpecialEffect(root, jobId, effectCode, Command::GAMEMODE_GVG, shift);
    if (linesUp) {
        // The way back starts after a hold of 2 s and is not awaited, so Strike ends before the
        // fighter is home.
        Tween::MoveTo(GetObject(), {}, kBeamMove).After(kBeamHold);
    }
}

Routine ActionSpliter::ShowDoubleAttack()
{
    // Keeps EndFirstAction from ending anything while the double is out. Job and effect code are
    // both passed as 0, as there is no action to read them from.
    isAttackTwice = true;
    return PlayTwice(0, 0, Style().hit);
}

Routine ActionSpliter::PlayTwice(int jobId, int effectCode, Seconds windUp)
{
    // Set before the wind-up, so that a skill that arrives during the wait does not make another
    // copy.
    isPlayTwice = true;
    co_await Wait(windUp);

    Object& twin = Resources::Instantiate("Sprites/job/Job", GetObject());
    twin.SetName(myUID());
    twin.SetPosition(kDoubleOffset);
    twin.GetBelow<SolderLoad>()->InitializeByCopy(*GetObject().GetBelow<SolderLoad>());
    FighterLayout::SetOrder(twin, FighterLayout::kRearOrder);
    ActionSpliter& copy = *twin.Get<ActionSpliter>();
    // Without this flag the copy would count as the fighter whose uid it bears, taking actions and
    // redrawing that member's state.
    copy.isDouble = true;
    // Strike finds its target through these fields, so the copy needs them before it attacks.
    copy.attackSide = attackSide;
    copy.AttackTarget = AttackTarget;
    co_await copy.Puff("Sprites/Test/appearEffect", "guardian_apr", 0.17, 0.03);

    Start(Strike(jobId, effectCode));
    // The double strikes one frame behind its fighter. Neither strike is awaited, so kDoubleStays
    // must be long enough to cover them.
    co_await NextFrame();
    copy.Start(copy.Strike(jobId, effectCode));
    co_await Wait(kDoubleStays);

    // The smoke is started but not yet awaited, so that the figure can be hidden behind it while
    // it still plays.
    const RoutineHandle vanishing =
        copy.Puff("Sprites/Test/disappearEffect", "guardian_disapr", 0.127, 0.25);
    for (int frame = 0; frame < kFramesUntilDoubleHides; ++frame) {
        co_await NextFrame();
    }
    twin.FindChild("Job")->SetActive(false);
    isPlayTwice = false;
    // The smoke is drawn on the copy's own "Fade" child, so the copy must outlive it.
    co_await vanishing;
    twin.DestroyNow();
    // A double attack has no message and no reactions, which are what end the other actions.
    afterCare();
}

RoutineHandle ActionSpliter::Puff(const char* atlas, const char* frames, float y, float scale)
{
    SpriteAtlasController smoke;
    smoke.LoadAtlas(atlas, frames, GetObject().FindChild("Fade")->Get<Drawable>(), {0, y},
                    {scale, scale});
    return smoke.Play(*this, false);
}
