/*
 * Builds the tutorial's whole scene and registers that builder under the scene's name. The manager
 * and its helper components come first, because the later steps store their results in them: the
 * field's parts, the header, the joint gauge and the loading cover. BuildHud reaches the joint
 * manager and the menu through the manager, so both must be set before it runs. The command area
 * it returns is then passed on to BuildGuidance, which looks up parts in it by name.
 */
#include "campaign/scene/FieldBuilder.h"
#include "campaign/scene/HudKit.h"
#include "campaign/scene/JointKit.h"
#include "campaign/scene/ScreenBuilder.h"
#include "campaign/screen/LoadingTipsText.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Layouts.h"
#include "foundation/defines/GlobalDefine.h"
#include "tutorial/NewDirivuvTutorialManager.h"
#include "tutorial/NewDirivuvTutorialVarothAtkManger.h"
#include "tutorial/RegisterTutorial.h"
#include "tutorial/scene/TutorialBuilders.h"
#include "tutorial/screen/NewDirivuvTutorialMenuCtr.h"
#include "tutorial/screen/NewDirivuvTutorialSkillBt.h"
#include "tutorial/talk/NewDirivuvTutorialTalkCtr.h"

namespace Tutorial {

namespace {

using namespace SingleCampaign;

// The orders within the Interface layer.
constexpr int kScreenOrder = 10;
// Far above kScreenOrder, so that the loading cover lies over the screen's canvas.
constexpr int kOverlayOrder = 300;

// Passed as both values of the gauge, which therefore starts full. One use of each skill costs 10
// + 20 + 40 + 40 + 30 = 140.
constexpr double kPlayerSp = 200;

// `icon` is the last part of a path under Tutorial/Skills, `sp` the cost on the button and `wait`
// its cool-down.
struct Skill {
    const char* icon;
    double sp;
    Seconds wait;
};

// Listed in slot order. The guidance points at Skill_1, Skill_3 and Skill_4, which counted from 1
// are the slash, the fire and the gust, in step with the player's three blows; moving an entry
// would break that match.
constexpr std::array<Skill, kSkillSlotCount> kSkills{{{"slash", 10, 8s},
                                                      {"buff", 20, 15s},
                                                      {"fire", 40, 12s},
                                                      {"gust", 40, 12s},
                                                      {"heal", 30, 20s}}};

void BuildSkills(Builder commands)
{
    for (int slot = 0; const SkillButtonView& view : BuildSkillButtons(commands)) {
        // at() throws if there are more buttons than entries, instead of reading past the table.
        const Skill& skill = kSkills.at(slot++);
        view.Icon->SetSprite(Resources::GetSprite(fmt::format("Tutorial/Skills/{}", skill.icon)));
        auto& button = view.root->Add<NewDirivuvTutorialSkillBt>();
        button.view = view;
        // The button writes its cost in OnStart, so SP has to be set before that runs.
        button.SP = skill.sp;
        button.WaitTime = skill.wait;
    }
}

/// Returns the command area.
Builder BuildHud(Builder canvas, NewDirivuvTutorialManager& manager)
{
    NewDirivuvTutorialVarothAtkManger& joint = *manager.varothAtkManager;
    joint.layers = BuildJointLayers(canvas);
    manager.menuCtr->header = BuildHeader(canvas);

    const Builder commands = BuildCommandArea(canvas);
    BuildSpGauge(commands).Show(kPlayerSp, kPlayerSp);
    BuildSkills(commands);
    joint.gauge = BuildJointGauge(commands);
    joint.iconsAll = commands["PowerGueageWrapper/CardIcons"];
    // BuildGuidance fetches this object by the name "Hint", so the two names must stay the same.
    commands.Image("Hint", kChatRow, Theme::Well)
        .Label("Text", Fill(16, 8), "初陣の手ほどき　―　タップで進みます", Theme::Caption);
    return commands;
}

void BuildTutorialScene(Builder scene)
{
    const Builder root = scene.Child("TutorialManager");
    auto& manager = root.Add<NewDirivuvTutorialManager>();
    manager.menuCtr = root.Add<NewDirivuvTutorialMenuCtr>();
    manager.tutorialCtr = root.Add<NewDirivuvTutorialTalkCtr>();
    manager.tutorialCtr->manager = manager;
    manager.varothAtkManager = root.Add<NewDirivuvTutorialVarothAtkManger>();
    manager.varothAtkManager->manager = manager;
    manager.varothAtkManager->varothAttackBigEffect = BuildMeteorShower;
    manager.jobBase = BuildUnit;
    manager.enemyZakoBase = BuildFootSoldier;
    manager.enemyBossBase = BuildBoss;

    const Builder camera = scene.Child("Main Camera").With<Camera>();
    const Builder game = camera.Child("GameManager");
    const FieldParts field = BuildField(game, "Tutorial/background");
    manager.contents = field.contents;
    manager.left = field.left;
    manager.right = field.right;

    const Builder screen = camera.Child("UIManager").Canvas("UICanvas", kScreenOrder);
    // The HUD is built while the arguments are evaluated, so the command area is complete before
    // the guidance looks for its parts.
    BuildGuidance(screen, BuildHud(screen, manager), *manager.tutorialCtr);

    const Builder overlay = scene.Child("OverlaySubCamera").Canvas("Canvas", kOverlayOrder);
    const Builder cover = overlay.Panel("LoadingWrapper", Fill(), Theme::Waves).Tiled();
    manager.TipsText = BuildLoadingCover(cover);
    // The menu's LoadingDispCtr shows and hides this whole panel, tips included.
    manager.menuCtr->ObjLoding = cover;
    manager.canvases = {game["Canvas"], screen, overlay};
}

} // namespace

} // namespace Tutorial

void RegisterTutorial()
{
    using Lumbra::GlobalDefine;
    Scenes::RegisterBundled(
        GlobalDefine::NameOf(GlobalDefine::EAssetBundleSceneNames::SingleCampaign_tutorial),
        Tutorial::BuildTutorialScene);
}
