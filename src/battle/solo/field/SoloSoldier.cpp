/*
 * Plays the steps of a soldier on the player's side and its reactions to blows and effects.
 * actionExe picks the message, the clip and the landing by the step's action_type, while
 * PlaySelect turns the flags gathered in EfList into a single reaction. The pose depends on isDead
 * and lose_flag together, and deadOrAlive applies it.
 */
#include "battle/solo/field/SoloSoldier.h"

#include "battle/common/Command.h"
#include "battle/common/field/AttackEffectPlayer.h"
#include "battle/common/field/Cutins.h"
#include "battle/solo/link/SoloJsonHolder.h"
#include "battle/solo/screen/SoloMain.h"
#include "foundation/sound/Cue.h"

namespace {

/// The step with which an assisting player arrives.
constexpr char kActionHealing[] = "7";
constexpr Seconds kAssistSkillMessageDelay = 4.5s;
constexpr Seconds kFallDelay = 3s;

} // namespace

bool SoloSoldier::TakesStep(const JsonObject& step) const
{
    // Once the soldier has fallen with a lost battle, it takes no more steps.
    return !lose_flag && step.GetString("uid") == myUID;
}

void SoloSoldier::MyState()
{
    const JsonObject entry = MemberOn("lhs");
    if (!entry) {
        return;
    }
    const SolParam member = SolParam::Read(entry, kMemberKeys);
    WriteStatus("PName", member.name);
    WriteStatus("StatusHp", std::to_string(member.hp));
    WriteStatus("StatusSp", std::to_string(member.gvgSP));
    ShowHp(Clamp01(Ratio(member.hp, member.hpMax)));
    // The exchange stores the new value and returns the old one, so the pose changes only when HP
    // crosses zero: from 120 to 0 the soldier falls, from 0 to 0 the clip is left alone, and from
    // 0 to 50 it stands up again.
    if (std::exchange(isDead, member.hp == 0) != (member.hp == 0)) {
        deadOrAlive();
    }
}

void SoloSoldier::deadOrAlive()
{
    Clips().Play(isDead || lose_flag ? "knock_out" : "idle");
}

void SoloSoldier::loseAction()
{
    // The flag is set after the delay, not before it, so until then the soldier still takes steps
    // and its pose follows its HP.
    After(kFallDelay, [this] {
        lose_flag = true;
        deadOrAlive();
    });
}

Routine SoloSoldier::actionExe(JsonObject step)
{
    SoloJsonHolder& link = *MainClass->AllData;
    const JsonArray chain =
        step.GetString("guild_data_id") == "1" ? step.GetArray("cutin_chain") : JsonArray();
    co_await Wait(Find<ComboCutin>("combo_cutin_wrapper")->Play(chain, link));

    const std::string type = step.GetString("action_type");
    const bool isSkill = type == Command::ACTION_TYPE_SKILL;
    GetObject().Get<AttackEffectPlayer>()->Choose(step.GetString("attack_effect"), isSkill);
    if (type == Command::ACTION_TYPE_ATTACK) {
        popupMessage(step, kMessageDelay);
        Clips().Play("front_attack", 0);
    } else if (isSkill && IsPlayer()) {
        // The player's own pose and cut-in have been seen before the step starts.
        popupMessage(step, kMessageDelay);
        LandOnAll();
    } else if (isSkill) {
        popupMessage(step, kAssistSkillMessageDelay);
        Clips().Play("front_skill_no_cutin", 0);
    } else {
        if (type == Command::ACTION_TYPE_RECOVERY) {
            LandOnAll();
        } else if (type == kActionHealing) {
            Clips().Play("healing");
        }
        // Only in this branch does the method end the step itself, which frees the queue and lets
        // the next step be offered.
        link.spliceDelta();
    }
}

bool SoloSoldier::IsPlayer() const
{
    return myUID == std::to_string(MainClass->playerID);
}

void SoloSoldier::PlaySelect()
{
    const auto react = [this](const char* state, const char* cue) {
        Clips().Play(state, 0);
        Lumbra::Cue::PlaySE(cue);
    };
    // The context is already that of the turn's end, so only a blow or a heal brings it to light.
    if (EfList.isAttacked || EfList.isRecovered) {
        MyState();
        if (IsPlayer()) {
            MainClass->playerStatus();
        }
    }
    // At most one reaction plays: a soldier both hit and debuffed is knocked back and shows its
    // damage, and the debuff's flag is then dropped by AllReset.
    if (EfList.isAttacked) {
        Clips().Play("knock_back", 0);
        ShowDamage();
    } else if (EfList.isDebuffed) {
        react("status_down", "SE_GVG_SKILL_04");
    } else if (EfList.isBuffed) {
        react("status_up", "SE_GVG_SKILL_03");
    } else if (EfList.isRecovered) {
        react("healing", "SE_GVG_SKILL_01");
    }
    EfList.AllReset();
}
