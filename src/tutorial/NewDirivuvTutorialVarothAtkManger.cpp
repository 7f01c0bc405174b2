/*
 * Runs the joint gauge and the joint attack, a chain of timers that AnimeStart sets off. The
 * soldiers join for 10 s, AnimeJobAttack gives the generals their turns for 17 s, and
 * AnimeFinalAttack takes another 17 s up to ReturnToField, whose fade ends the show at 45 s. Times
 * within a phase count from that phase's start, so moving the timer that calls the next phase
 * shifts everything behind it. Units, cut-ins and generals share the slot numbers 0 to 4. The
 * units and the boss belong to the manager, which must have created them first.
 */
#include "tutorial/NewDirivuvTutorialVarothAtkManger.h"

#include "campaign/field/MemberFigure.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "foundation/presentation/FrameOrder.h"
#include "foundation/sound/Cue.h"
#include "tutorial/NewDirivuvTutorialManager.h"
#include "tutorial/field/NewDirivuvTutorialEnemyCtr.h"
#include "tutorial/field/NewDirivuvTutorialUnitCtr.h"

#include <fmt/format.h>

namespace Cue = Lumbra::Cue;
using SingleCampaign::GetGenderAttributeIcon;
using SingleCampaign::JointGaugeView;

namespace {

constexpr int kUnitCount = NewDirivuvTutorialManager::kUnitCount;
constexpr int kNobody = -1;
constexpr int kMan = 1;
constexpr int kWoman = 2;
constexpr int kFire = 1;
constexpr int kWater = 2;

struct General {
    const char* name;
    int sex;
    /// Otherwise it heals the allies and weakens the boss.
    bool attacks;
    /// Its turn, from the moment at which all have joined.
    Seconds turn;
};

/// By the slot of the unit that plays them. All are of fire, which makes their unison.
constexpr std::array<General, kUnitCount> kGenerals{{
    {"織田信長", kMan, true, 0.1s},
    {"武田信玄", kMan, true, 3s},
    {"伊達政宗", kMan, true, 6s},
    {"濃姫", kWoman, false, 9s},
    {"井伊直虎", kWoman, false, 12s},
}};

/// The player's two cards: one that stays in his hand, and the first of the generals.
constexpr std::array kHand{std::pair{"Tutorial/Cards/spare", kWater},
                           std::pair{"Tutorial/Cards/0", kFire}};

/// The column in which the units stand for the unison attack, in world units.
constexpr Vec2 kColumnTop{-0.5594907, 0.9};
// Slot 0 stands at y 0.9 and slot 4 at 0.9 - 4 * 0.3 = -0.3.
constexpr double kColumnPitch = 0.3;
constexpr Vec2 kEffectPlace{160, 140};
constexpr Color kWaitingTint = Color::Grey(0.6);
constexpr int kShownFinalDamage = 99999;

} // namespace

void NewDirivuvTutorialVarothAtkManger::OnStart()
{
    gaugeRenew(0);
    // The spare water card goes to view 0 and the general's fire card to view 1, the order that
    // ShowCardAuras relies on.
    for (int index = 0; const auto& [picture, attribute] : kHand) {
        const SingleCampaign::CardButtonView& card = gauge.cards.at(index++);
        card.button->SetSprite(Resources::GetSprite(picture));
        card.icon->SetSprite(GetGenderAttributeIcon(kMan, attribute));
    }
}

void NewDirivuvTutorialVarothAtkManger::gaugeRenew(double setNowPt) const
{
    // The fill is a share from 0 to 1: 50 points of 100 give 0.5.
    gauge.FillTo(setNowPt / GAUGE_MAX);
}

void NewDirivuvTutorialVarothAtkManger::gaugeAnimeRenew(std::string_view animeID) const
{
    gauge.gaugeAnimator->Play(animeID, 0);
}

void NewDirivuvTutorialVarothAtkManger::DiamondDispCtr(bool isDisp) const
{
    gauge.ShowDiamonds(isDisp ? static_cast<int>(gauge.diamonds.size()) : 0);
}

void NewDirivuvTutorialVarothAtkManger::ShowCardAuras(bool shown) const
{
    for (std::size_t index = 0; index < kHand.size(); ++index) {
        // An attribute of 0 stands for no aura.
        gauge.cards.at(index).ShowAura(shown ? kHand.at(index).second : 0);
    }
}

void NewDirivuvTutorialVarothAtkManger::BugRecovery_selectIcon()
{
    iconsAll->SetActive(false);
    After(0.1s, [this] { iconsAll->SetActive(true); });
}

void NewDirivuvTutorialVarothAtkManger::jobImgSetting() const
{
    for (int slot = 0; slot < kUnitCount; ++slot) {
        const SingleCampaign::JoinCutinView& cutin = layers.JoinCutinOf(slot);
        // The soldier's picture comes from the FrameOrder below the unit's object, so unitReady
        // must have built and dressed the units.
        cutin.ShowSoldier(manager->allyUnit.at(slot)->GetObject().GetBelow<FrameOrder>()->Sol);
        cutin.ShowAttribute(kFire);
        cutin.spirit->SetSprite(Resources::GetSprite(fmt::format("Tutorial/Banners/{}", slot)));
    }
}

void NewDirivuvTutorialVarothAtkManger::AnimeStart()
{
    gaugeAnimeRenew(JointGaugeView::STATE_CHOSEN);
    Cue::PlaySE("SE_CS_VarothAttackReadyGeneralSelectedAnim");
    ShowCardAuras(false);
    layers.joinInContainer->SetActive(true);
    Cue::PlayPriorSE("SE_CS_VarothAttackStartBackgroundAnim");

    After(0.6s, [this] { gauge.gaugeContainer->SetActive(false); });
    for (int slot = 0; slot < kUnitCount; ++slot) {
        // The cut-ins start at 0.2, 1.0, 1.8, 2.6 and 3.4 s, so the last has 1.6 s before
        // joinInFilled appears at 5 s.
        After(0.2s + slot * 0.8s, [this, slot] { JoinIn(slot); });
    }
    After(5s, [this] { layers.joinInFilled->SetActive(true); });
    After(9.4s, [this] {
        layers.transitContainer->SetActive(true);
        layers.joinCompletedEnter->SetActive(true);
        Cue::PlaySE("SE_CS_VarothAttackStartAvatarFlashAnim");
    });
    After(9.8s, [this] { layers.joinCompletedTransit->SetActive(true); });
    After(10s, [this] { AnimeJobAttack(); });
}

void NewDirivuvTutorialVarothAtkManger::JoinIn(int slot) const
{
    layers.JoinCutinOf(slot).root->SetActive(true);
    Cue::PlaySE("SE_CS_VarothAttackStartGeneralCutinAnim");
    Cue::PlaySE("SE_CS_VarothAttackStartAvatarAirAnim_001");
}

void NewDirivuvTutorialVarothAtkManger::AnimeJobAttack()
{
    layers.joinCompletedEnter->SetActive(false);
    layers.joinCompletedTransit->SetActive(false);
    layers.joinCompletedLeave->SetActive(true);
    layers.joinInContainer->SetActive(false);
    layers.backgroundContainer->SetActive(true);
    // kNobody, -1, matches no slot, so all five units are greyed until the first turn 0.1 s later.
    allyBlackDisp(kNobody);

    // Shown at 9.4 s of the previous phase, this container outlasts the change of layers by 2 s.
    After(2s, [this] { layers.transitContainer->SetActive(false); });
    for (int slot = 0; slot < kUnitCount; ++slot) {
        // Turns start about 3 s apart and their skills land 2 s in, so one general's effect is out
        // before the next is lit. The last turn begins at 12 s and lands at 14 s, ahead of the
        // release at 15.5 s.
        After(kGenerals.at(slot).turn, [this, slot] { AnimeJobAttack_oneMethod(slot); });
    }
    After(15.5s, [this] {
        allyBlackDispRelease();
        // The map's music stays off for 4 s: 1.5 s to the end of this phase, then 2.5 s until
        // BGM_SC_VAROTH_ATTACK starts.
        NewDirivuvTutorialManager::StopBGM();
    });
    After(17s, [this] { AnimeFinalAttack(); });
}

void NewDirivuvTutorialVarothAtkManger::AnimeJobAttack_oneMethod(int slot)
{
    const auto& unit = manager->allyUnit.at(slot);
    allyBlackDisp(slot);
    unit->figure->animator->Play("SC_job_VarothAttack");
    Cue::PlaySE("SE_CS_VarothAttackGeneralAttackStartAnim");
    unit->varothAttackBackEffCtr(true);
    Cue::PlaySE("SE_CS_VarothAttackStartAvatarAirAnim_001");

    // Showing a layer anew replays its clip.
    const General& general = kGenerals.at(slot);
    layers.HideCard();
    layers.cardAwakingDescriptionContainer->SetActive(true);
    layers.cardAwakingIcon->SetSprite(GetGenderAttributeIcon(general.sex, kFire));
    layers.cardAwakingNameText->SetText(general.name);
    layers.cardAwakingEffectText->SetText(general.attacks ? "敵全体ダメージ＆味方攻撃力上昇"
                                                          : "味方全体回復＆敵防御力低下");

    // The name and the effect's text come first, the picture 0.75 s later and the result at 2 s.
    After(0.75s, [this, slot] { ShowCard(slot); });
    After(2s, [this, slot] { ApplySkill(slot); });
}

void NewDirivuvTutorialVarothAtkManger::ShowCard(int slot) const
{
    layers.cardAwakingImage->SetSprite(
        Resources::GetSprite(fmt::format("Tutorial/Cards/{}", slot)));
    layers.cardAwakingContainer->SetActive(true);
    Cue::PlaySE("SE_CS_VarothAttackGeneralAttackCutinEffect");
}

void NewDirivuvTutorialVarothAtkManger::ApplySkill(int slot) const
{
    NewDirivuvTutorialEnemyCtr& boss = *manager->enemyBossUnit;
    // The same flag chose the text shown two seconds earlier, so words and effect agree.
    const bool attacks = kGenerals.at(slot).attacks;
    if (attacks) {
        boss.PlaySkillEffect(NewDirivuvTutorialEnemyCtr::kFireSkill);
        // Three generals attack, so a boss at its full 1000 HP loses 100 three times and keeps 700
        // for the final blow.
        boss.TakeHit(boss.maxHP / 10);
    } else {
        boss.PlaySkillEffectDebuff();
    }
    for (const auto& unit : manager->allyUnit) {
        attacks ? unit->motionBuff() : unit->motionRecovery();
    }
}

void NewDirivuvTutorialVarothAtkManger::allyBlackDisp(int onlyActiveDispIndex) const
{
    for (int slot = 0; const auto& unit : manager->allyUnit) {
        unit->figure->Tint(slot++ == onlyActiveDispIndex ? Color::White() : kWaitingTint);
    }
}

void NewDirivuvTutorialVarothAtkManger::allyBlackDispRelease() const
{
    for (const auto& unit : manager->allyUnit) {
        unit->figure->Tint(Color::White());
    }
}

void NewDirivuvTutorialVarothAtkManger::AnimeFinalAttack()
{
    layers.unisonAttackSplashContainer->SetActive(true);
    After(2.5s, [] { Cue::PlayBGM("BGM_SC_VAROTH_ATTACK", false); });
    After(3s, [this] {
        for (const auto& unit : manager->allyUnit) {
            unit->figure->animator->Play("VarothAttackAssignMemberEffect");
        }
        Cue::PlaySE("SE_CS_VarothAttackAssignMemberEffect");
    });
    // The tween takes 0.5 s, so the column stands at 4 s, before the big effect starts at 4.2 s.
    After(3.5s, [this] { LineUp(); });
    After(4.2s, [this] { varothAttackEffectPlay(); });
    After(5s, [this] { layers.unisonAttackSplashContainer->SetActive(false); });
    After(14.25s, [this] { FinalBlow(); });
    After(17s, [this] { ReturnToField(); });
}

void NewDirivuvTutorialVarothAtkManger::LineUp() const
{
    for (int slot = 0; const auto& unit : manager->allyUnit) {
        Tween::MoveToWorld(unit->GetObject(), kColumnTop - Vec2{0, kColumnPitch * slot++}, 0.5s);
        unit->figure->SortIntoColumn();
    }
}

void NewDirivuvTutorialVarothAtkManger::varothAttackEffectPlay()
{
    layers.unisonAttackContainer->SetActive(true);
    layers.unisonAttackText->SetText("紅皇流星撃");
    // Kept because FinalBlow destroys it, 10.05 s later.
    varothAttackBigEffect_clone =
        layers.unisonAttackContainer->AddChild("VarothAttackBigEffect", varothAttackBigEffect);
    varothAttackBigEffect_clone->SetPosition(kEffectPlace);
    varothAttackBigEffect_clone->MoveToBack();
    Cue::PlaySE("SE_CS_VarothAttackEffect_XXL_001");
}

void NewDirivuvTutorialVarothAtkManger::FinalBlow() const
{
    NewDirivuvTutorialEnemyCtr& boss = *manager->enemyBossUnit;
    boss.PlaySkillEffect(NewDirivuvTutorialEnemyCtr::kFireSkill);
    // The HP is set to 0 outright, whatever the three hits have left, and 99999 is a number for
    // show. PlayDamage compares fixHp with the old hp, so the order matters: set afterwards, a
    // boss with HP left would be knocked back instead of felled.
    boss.fixHp = 0;
    boss.PlayDamage(kShownFinalDamage);
    varothAttackBigEffect_clone->Destroy();
}

void NewDirivuvTutorialVarothAtkManger::ReturnToField()
{
    // Hidden since 0.6 s into AnimeStart.
    gauge.gaugeContainer->SetActive(true);
    gaugeAnimeRenew(JointGaugeView::STATE_CHARGING);
    DiamondDispCtr(false);
    for (const auto& unit : manager->allyUnit) {
        // Back from the column in world units to the place inside each unit's own slot.
        unit->GetObject().SetPosition(SingleCampaign::MemberFigure::kPlace);
        unit->figure->LeaveColumn();
        unit->varothAttackBackEffCtr(false);
        // Empties the allies too, who began the tutorial with full power.
        unit->SetPower(0);
    }
    NewDirivuvTutorialManager::PlayMapBGM();
    layers.backgroundAnimator->Play("VarothAttackBackgroundAnimFadeOut");
    // The layer stays active for a second so that the fade can be seen; hiding it at once would
    // cut the clip off.
    After(1s, [this] { layers.backgroundContainer->SetActive(false); });
}
