/*
 * Shows one soldier's state on its figure and plays its moves. An attack by the player's unit
 * comes in two stages: AttackNormal counts it and starts the run, then EffectSelect lands it after
 * a delay and picks the blow by that count. The damage is worked out here from the enemy's own HP
 * values and handed to TakeHit, while the power gained goes through SetPower, which also renews
 * the joint gauge.
 */
#include "tutorial/field/NewDirivuvTutorialUnitCtr.h"

#include "campaign/field/EnemyFigure.h"
#include "campaign/field/MemberFigure.h"
#include "campaign/screen/ChatBalloon.h"
#include "engine/animation/Animator.h"
#include "foundation/sound/Cue.h"
#include "tutorial/NewDirivuvTutorialManager.h"
#include "tutorial/NewDirivuvTutorialVarothAtkManger.h"
#include "tutorial/field/NewDirivuvTutorialEnemyCtr.h"

#include <fmt/format.h>

namespace {

constexpr Color kPlayerColor = Color::Hex(0xffd200);
constexpr Seconds kTimeToHit = 1.1s;
constexpr int kAuraAttribute = 1;

} // namespace

void NewDirivuvTutorialUnitCtr::OnStart()
{
    figure->roleIcon->SetSprite(roleIcon);
    figure->name->SetText(setName);
    // Not by a colour tag: tags in the player's own name must stay plain text.
    if (isPlayerUnit) {
        figure->name->color = kPlayerColor;
    }
    figure->cpuLabel->SetActive(!isPlayerUnit);
    FirstStatusSet();
}

void NewDirivuvTutorialUnitCtr::Enter() const
{
    GetObject().SetPosition(SingleCampaign::MemberFigure::kPlace);
    figure->animator->Play("SC_job_PlayerJoinAnim", 0);
}

void NewDirivuvTutorialUnitCtr::Say(std::string text, float size) const
{
    // It fits its frame and springs up as it is shown.
    HideBalloon();
    balloon->TargetText->format.size = size;
    balloon->TargetText->SetText(std::move(text));
    balloon->SetActive(true);
}

void NewDirivuvTutorialUnitCtr::HideBalloon() const
{
    balloon->SetActive(false);
}

void NewDirivuvTutorialUnitCtr::FirstStatusSet() const
{
    figure->ShowPower(power);
    figure->ColorPower(power);
    figure->ShowHp(static_cast<float>(Ratio(hp, maxHP)));
}

void NewDirivuvTutorialUnitCtr::SetPower(double value)
{
    power = value;
    FirstStatusSet();
    if (isPlayerUnit) {
        // Only the player's unit feeds the joint gauge; an ally's power changes nothing but its
        // own bar.
        manager->varothAtkManager->gaugeRenew(power);
    }
}

void NewDirivuvTutorialUnitCtr::AttackNormal()
{
    figure->BringToFront();
    figure->RunTo(trgEnemy->figure->targetSight->WorldPosition());
    figure->animator->Play("SC_job_attack");
    if (isPlayerUnit) {
        ++playerAttackCnt;
        // EffectSelect reads the count when the blow lands, not when the run starts, so two
        // attacks must lie more than kTimeToHit apart or both would land as the later one.
        After(kTimeToHit, [this] { EffectSelect(); });
    }
}

void NewDirivuvTutorialUnitCtr::EffectSelect()
{
    int damage = 0;
    // The count alone picks the blow, whoever the target is, so the order in which attacks are
    // ordered decides what each target suffers.
    switch (playerAttackCnt) {
    case 1:
        trgEnemy->PlayAttackEffect("1");
        // A quarter of what is left: 2500 from a fresh 10000.
        damage = trgEnemy->fixHp / 4;
        SetPower(power + 5);
        break;
    case 2:
        trgEnemy->PlaySkillEffect(NewDirivuvTutorialEnemyCtr::kFireSkill);
        // Takes all that is left, so this blow fells the target whatever the first one did.
        damage = trgEnemy->fixHp;
        SetPower(power + 10);
        break;
    case 3:
        trgEnemy->PlaySkillEffect(NewDirivuvTutorialEnemyCtr::kWindSkill);
        // Measured on maxHP, not on what is left: 500 of 10000.
        damage = trgEnemy->maxHP / 20;
        SetPower(power + 5);
        break;
    default:
        break;
    }
    trgEnemy->TakeHit(damage);
}

void NewDirivuvTutorialUnitCtr::PlayDamage(int shownDamage) const
{
    figure->animator->Play("SC_knock_back");
    figure->animator->Play("DamageEffect");
    // The number is only what pops up; the bar's length comes from `hp` in FirstStatusSet.
    figure->damage->number->SetText(std::to_string(shownDamage));
    figure->damage->ShowColored("#FFFFFF");
    FirstStatusSet();
}

void NewDirivuvTutorialUnitCtr::PlayAttackEffect(std::string_view code) const
{
    figure->animator->Play(fmt::format("SkillEffect_{}", code));
}

void NewDirivuvTutorialUnitCtr::PlayNextStepDash() const
{
    figure->animator->Play("SC_job_WaveClear");
}

void NewDirivuvTutorialUnitCtr::motionRecovery() const
{
    figure->animator->Play("SC_job_recover");
    Lumbra::Cue::PlaySE("SE_CS_SkillEffect_002_000_001");
}

void NewDirivuvTutorialUnitCtr::motionBuff() const
{
    figure->animator->Play("SC_job_buff");
    Lumbra::Cue::PlaySE("SE_GVC_BUFF");
}

void NewDirivuvTutorialUnitCtr::varothAttackBackEffCtr(bool isDisp) const
{
    if (isDisp) {
        figure->SetAura(kAuraAttribute);
    } else {
        figure->DeleteAura();
    }
}
