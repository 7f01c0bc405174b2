/*
 * Plays one tutorial enemy: its entrance, its blow at the player, the hits it takes and its end.
 * Damage runs through two values: fixHp is the HP it should have, hp what was last shown. A caller
 * lowers fixHp, by TakeHit or directly, and PlayDamage then lets HPUpdate move the bar and bring
 * hp level before it chooses between a knockback and PlayDeadEnd. Whether the figure is a boss
 * decides which clips and which ending follow.
 */
#include "tutorial/field/NewDirivuvTutorialEnemyCtr.h"

#include "campaign/field/DropFlight.h"
#include "campaign/field/EnemyFigure.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "foundation/sound/Cue.h"
#include "tutorial/NewDirivuvTutorialManager.h"
#include "tutorial/field/NewDirivuvTutorialUnitCtr.h"
#include "tutorial/screen/NewDirivuvTutorialMenuCtr.h"

#include <fmt/format.h>

namespace Cue = Lumbra::Cue;

namespace {

constexpr double kEntranceStart = 0.2;
constexpr Seconds kEntranceTime = 4.5s;
constexpr Seconds kDyingTime = 1.966s;
constexpr Seconds kRemovalTime = 5s;
/// The boss's blow reads as nearly all of the player's HP, but takes this much less.
constexpr double kBlowShare = 0.99999;
constexpr int kSparedHp = 1000;

} // namespace

void NewDirivuvTutorialEnemyCtr::BossAppearAnimeStart()
{
    if (!figure->isBoss) {
        return;
    }
    // The information stays hidden until 4.5 s, so that it does not show over the entrance.
    bossUiCtr(false);
    figure->animator->Play("AppearBossAnim", kEntranceStart);
    After(0.85s, [this] {
        figure->effects->Play("AppearBossAnimEffect");
        Cue::PlaySE("SE_CS_AppearBossAnim");
    });
    After(kEntranceTime, [this] { bossUiCtr(true); });
}

void NewDirivuvTutorialEnemyCtr::bossUiCtr(bool isDisp) const
{
    figure->information->SetActive(isDisp);
}

void NewDirivuvTutorialEnemyCtr::AttackNormal()
{
    figure->animator->Play("SC_enemy_attack");
    After(0.3s, [] { Cue::PlaySE("SE_CS_EnemyAttackEffect_Default"); });
    After(0.6s, [this] { EffectSelect(); });
}

void NewDirivuvTutorialEnemyCtr::EffectSelect() const
{
    NewDirivuvTutorialUnitCtr& player = manager->Player();
    const int damage = ToInt(player.hp * kBlowShare);
    // A player with 100000 HP sees 99999 but loses 98999, which leaves 1001. The damage is worked
    // out first, since it depends on the HP before the blow.
    player.hp -= damage - kSparedHp;
    player.PlayDamage(damage);
}

void NewDirivuvTutorialEnemyCtr::PlayAttackEffect(std::string_view code) const
{
    // Code "1" plays AttackEffect001; a boss shows nothing.
    if (!figure->isBoss) {
        figure->effects->Play(fmt::format("AttackEffect00{}", code));
        Cue::PlaySE(fmt::format("SE_CS_AttackEffect_00{}", code));
    }
}

void NewDirivuvTutorialEnemyCtr::PlaySkillEffect(std::string_view code) const
{
    // Codes other than these two must stop here, as the choice below would take them for wind.
    if (code != kFireSkill && code != kWindSkill) {
        return;
    }
    (code == kFireSkill ? fireEffect : windEffect)->Play();
    figure->effects->Play(fmt::format("SkillEffect_{}", code), 0);
    Cue::PlaySE(fmt::format("SE_CS_SkillEffect_{}", code));
}

void NewDirivuvTutorialEnemyCtr::PlaySkillEffectDebuff() const
{
    if (figure->isBoss) {
        figure->effects->Play("DefDebuff", 0);
        Cue::PlaySE("SE_GVC_DEBUFF");
    }
}

void NewDirivuvTutorialEnemyCtr::TakeHit(int damage)
{
    fixHp -= damage;
    PlayDamage(damage);
}

void NewDirivuvTutorialEnemyCtr::PlayDamage(int shownDamage)
{
    figure->damage->number->SetText(std::to_string(shownDamage));
    figure->damage->ShowColored("#FFFFFF");
    HPUpdate();
    if (hp > 0) {
        figure->animator->Play(figure->isBoss ? "BossKnockback" : "DefeatMinionAnim_damage", 0);
    } else {
        PlayDeadEnd();
    }
}

void NewDirivuvTutorialEnemyCtr::HPUpdate()
{
    const auto ratio = static_cast<float>(Ratio(fixHp, maxHP));
    // After a hit of 100 on 1000 HP, fixHp is 900 and hp still 1000, so the bar drops to 0.9;
    // equal values leave it alone.
    if (fixHp < hp) {
        figure->DropHpTo(ratio);
    } else if (fixHp > hp) {
        figure->RaiseHpTo(ratio);
    }
    hp = fixHp;
}

void NewDirivuvTutorialEnemyCtr::PlayDeadEnd()
{
    if (figure->isBoss) {
        figure->effects->Play("DefeatBossAnimEffect");
        figure->animator->Play("DefeatBossAnim");
        Cue::PlayPriorSE("SE_CS_DefeatBossAnim");
        bossUiCtr(false);
        // A boss ends here: it drops nothing, and its object is not removed.
        return;
    }
    After(kDyingTime, [this] { figure->HideInformation(); });
    figure->animator->Play("DefeatMinionAnim");
    Cue::PlaySE("SE_CS_DefeatMinionAnim");
    Start(generateMoney());
    Start(generateExp());
    // Removal at 5 s leaves time for the information to be hidden at 1.966 s.
    GetObject().DestroyAfter(kRemovalTime);
}

Routine NewDirivuvTutorialEnemyCtr::generateMoney()
{
    if (moneyValue != 0) {
        // The header changes after the flight has ended, and a value of 0 sends none.
        co_await SingleCampaign::DropFlight::Money(figure);
        manager->menuCtr->HeaderTextMoneyRenew(moneyValue);
    }
}

Routine NewDirivuvTutorialEnemyCtr::generateExp()
{
    if (expValue != 0) {
        co_await SingleCampaign::DropFlight::Experience(figure);
        manager->menuCtr->HeaderTextExpRenew(expValue);
    }
}
