/*
 * Builds the tutorial's battlefield and plays the scenes its steps call for. OnStart raises the
 * loading screen, starts loadEnd and then creates five units and two enemies, which wait out of
 * sight; loadEnd opens the field a second later and hands over to the talk with NextTutorial.
 * After that, playNewWave brings in an enemy and AllAllyUnitFrmIN the allies. The joint attack
 * goes through Full, Ready, BusyouSelect and AnimeStart, and the last passes control to
 * varothAtkManager.
 */
#include "tutorial/NewDirivuvTutorialManager.h"

#include "campaign/field/DropFlight.h"
#include "campaign/field/EnemyFigure.h"
#include "campaign/field/MemberFigure.h"
#include "campaign/screen/LoadingTipsText.h"
#include "engine/animation/Animator.h"
#include "engine/core/Services.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Layouts.h"
#include "foundation/content/AssetLoader.h"
#include "foundation/platform/ReceivedParameter.h"
#include "foundation/sound/Cue.h"
#include "foundation/sound/SoundManager.h"
#include "tutorial/NewDirivuvTutorialVarothAtkManger.h"
#include "tutorial/field/NewDirivuvTutorialEnemyCtr.h"
#include "tutorial/field/NewDirivuvTutorialUnitCtr.h"
#include "tutorial/screen/NewDirivuvTutorialMenuCtr.h"
#include "tutorial/talk/NewDirivuvTutorialTalkCtr.h"

using SingleCampaign::MemberFigure;

namespace {

// What sets one unit apart, in slot order: the player in slot 0, the healer in slot 4.
struct Recruit {
    /// Empty for the player, whose name the page gives.
    std::string_view name;
    const char* job;
    const char* roleIcon;
    const char* greeting;
    float greetingSize = 18;
};

constexpr std::array<Recruit, NewDirivuvTutorialManager::kUnitCount> kRecruits{{
    {"", "1", "type_icon_1_2", "<color=#ff0000> ！ </color>", 28},
    {"[将]真田幸村", "2", "type_icon_1", "強え奴がいるな！"},
    {"[将]雑賀孫市", "4", "type_icon_4", "俺も協力しよう！"},
    {"[将]直江兼続", "8", "type_icon_2", "助太刀いたす！"},
    {"[将]出雲阿国", "7", "type_icon_3", "大丈夫！？"},
}};

// Width over height: 1080 by 1920 gives 0.5625 and stays below, 768 by 1024 gives 0.75 and counts
// as wide.
constexpr float kWideScreenRatio = 0.6F;
constexpr Seconds kLoadingTime = 1s;
constexpr Seconds kGreetingTime = 2.5s;
constexpr int kFire = 1;
constexpr int kWind = 3;
constexpr double kBossScale = 0.85;
constexpr Vec2 kBossPlace{0, -100};
/// How far aside, out of sight, each fighter waits for its entrance.
constexpr double kWings = 500;
/// The healer at the bottom greets from before his legs, pointing up at him: on his right stands
/// the boss, whom any balloon there would cover, and above and beside him the others' names.
constexpr MemberFigure::BalloonPlace kHealersGreeting{
    {-46, -11}, {-46, -11}, MemberFigure::Tail::Up};

} // namespace

NewDirivuvTutorialUnitCtr& NewDirivuvTutorialManager::Player() const
{
    // Dereferences slot 0, so unitReady must have run first.
    return *allyUnit.front();
}

void NewDirivuvTutorialManager::OnStart()
{
    FitCanvases();
    TipsText->SetTips("");
    menuCtr->LoadingDispCtr(true);
    Start(loadEnd());

    // The units' soldiers are initialized from these sheets in unitReady, so the frame table is
    // loaded first.
    sheets.LoadFrameTable();
    unitReady(Lumbra::ReceivedParameter::Withdraw("user_name", "user_name"));
    enemyZakoUnit = CreateEnemy("enemy_zako_test", enemyZakoBase, "足軽[刀]", kFire);
    enemyBossUnit = CreateEnemy("enemy_boss_test", enemyBossBase, "鬼柴田 勝家", kWind);
    enemyBossUnit->GetObject().SetScale(kBossScale);
}

void NewDirivuvTutorialManager::FitCanvases() const
{
    const Vec2 size = Service<Screen>().size;
    if (static_cast<float>(Ratio(size.x, size.y)) > kWideScreenRatio) {
        for (const Ref<Canvas>& canvas : canvases) {
            canvas->match = 1;
        }
    }
}

Routine NewDirivuvTutorialManager::loadEnd()
{
    // The callback is empty and nothing awaits the bundles: the loading screen closes after the
    // fixed second, whether they have come or not.
    Lumbra::AssetLoader::Instance().LoadAndCacheBundles(
        {SingleCampaign::DropFlight::kBundle, MemberFigure::kAuraBundle}, this, [](const auto&) {});
    co_await Wait(kLoadingTime);
    menuCtr->LoadingDispCtr(false);
    tutorialCtr->NextTutorial();
    // Reads the soldiers from allyUnit, which OnStart fills after it has started this routine; the
    // wait above lets that happen first.
    varothAtkManager->jobImgSetting();
    PlayMapBGM();
}

void NewDirivuvTutorialManager::unitReady(const std::string& userName)
{
    for (int slot = 0; slot < kUnitCount; ++slot) {
        const Recruit& recruit = kRecruits.at(slot);
        Object& object = left->ChildAt(slot)->AddChild("TutorialUnit", jobBase);
        object.SetTag("SingleCampaign_Member");
        object.SetPosition({-kWings, MemberFigure::kPlace.y});

        // Kept in allyUnit under its slot number, by which the greetings, the cut-ins and the
        // generals' turns find it again.
        const auto unit = allyUnit.at(slot) = object.Get<NewDirivuvTutorialUnitCtr>();
        unit->manager = this;
        unit->isPlayerUnit = recruit.name.empty();
        unit->setName = unit->isPlayerUnit ? userName : recruit.name;
        // The player starts with no power and gets it in VarothAttackFull; the allies have theirs
        // from the start.
        unit->power = unit->isPlayerUnit ? 0 : MemberFigure::kFullPower;
        unit->figure->SortIntoSlot(slot);
        unit->figure->sheet->Initialize(recruit.job, sheets);
        unit->roleIcon = Resources::GetSprite(fmt::format("Campaign/Field/{}", recruit.roleIcon));
    }
}

Ref<NewDirivuvTutorialEnemyCtr> NewDirivuvTutorialManager::CreateEnemy(std::string objectName,
                                                                       const Template& base,
                                                                       std::string name,
                                                                       int attribute)
{
    Object& object = right->AddChild(std::move(objectName), base);
    object.SetTag("SingleCampaign_Enemy");
    // 500 to the right of its parent's origin, until playNewWave places it.
    object.SetPosition({kWings, 0});

    const auto enemy = object.Get<NewDirivuvTutorialEnemyCtr>();
    enemy->manager = this;
    enemy->figure->name->SetText(std::move(name));
    enemy->figure->ShowAttribute(attribute);
    return enemy;
}

// A number other than 1 or 2 plays the march alone.
void NewDirivuvTutorialManager::playNewWave(int waveCnt)
{
    contents->Play("NextStep");
    Player().PlayNextStepDash();
    if (waveCnt == 1) {
        enemyZakoUnit->GetObject().SetPosition({});
        contents->Play("RightToBack");
    } else if (waveCnt == 2) {
        enemyBossUnit->SetActive(true);
        enemyBossUnit->GetObject().SetPosition(kBossPlace);
        enemyBossUnit->BossAppearAnimeStart();
        menuCtr->HeaderWaveRenew(2, 2);
        Lumbra::Cue::PlayBGM("BGM_SC_BATTLE_MAP_BOSS");
    }
}

void NewDirivuvTutorialManager::AllAllyUnitFrmIN()
{
    // Slot 0 is left out, as the player is on the field already.
    for (const auto& unit : std::span(allyUnit).subspan(1)) {
        unit->Enter();
    }
    Start(allyUnitsComment());
}

// Runs for 3.75 s: half a second of entrance, 2.5 s of balloons, then the healer's skill, whose
// effect lands 0.75 s after its motion begins.
Routine NewDirivuvTutorialManager::allyUnitsComment()
{
    co_await Wait(0.5s);
    // The player's gasp opened elsewhere, while he stood alone.
    Player().figure->SortIntoSlot(0);
    allyUnit.back()->figure->PlaceBalloon(kHealersGreeting);
    for (int slot = 0; slot < kUnitCount; ++slot) {
        allyUnit.at(slot)->Say(kRecruits.at(slot).greeting, kRecruits.at(slot).greetingSize);
    }

    co_await Wait(kGreetingTime);
    for (const auto& unit : allyUnit) {
        unit->HideBalloon();
    }
    allyUnit.back()->figure->animator->Play("SC_job_skill");

    co_await Wait(0.75s);
    Player().motionRecovery();
    // Whatever an enemy's blow has left him, he is back at full HP here; FirstStatusSet follows
    // the change.
    Player().hp = Player().maxHP;
    Player().FirstStatusSet();
}

void NewDirivuvTutorialManager::VarothAttackFull() const
{
    Player().SetPower(MemberFigure::kFullPower);
    Lumbra::Cue::PlaySE("SE_GVG_SKILL_01");
}

void NewDirivuvTutorialManager::VarothAttackReady() const
{
    varothAtkManager->gaugeAnimeRenew(SingleCampaign::JointGaugeView::STATE_OPEN);
    Lumbra::Cue::PlaySE("SE_CS_PowerGueageWrapper");
    varothAtkManager->DiamondDispCtr(true);
}

void NewDirivuvTutorialManager::VarothAttackBusyouSelect()
{
    varothAtkManager->gaugeAnimeRenew(SingleCampaign::JointGaugeView::STATE_CHOOSE);
    varothAtkManager->ShowCardAuras(true);
    Lumbra::Cue::PlaySE("SE_CS_VarothAttackReadyShowGeneralsAnim");
    // The cards vanish at 0.3 s and return 0.1 s later.
    After(0.3s, [this] { varothAtkManager->BugRecovery_selectIcon(); });
}

void NewDirivuvTutorialManager::VarothAttackAnimeStart() const
{
    varothAtkManager->AnimeStart();
}

void NewDirivuvTutorialManager::PlayMapBGM()
{
    Lumbra::Cue::PlayBGM("BGM_SC_BATTLE_MAP_1");
}

void NewDirivuvTutorialManager::StopBGM()
{
    auto& sound = Lumbra::SoundManager::Instance();
    // StopBGM needs a track name, and an empty one means that there is nothing to stop.
    if (const std::string music = sound.LastPlayedBackNameOfBGM(); !music.empty()) {
        sound.StopBGM(music);
    }
}
