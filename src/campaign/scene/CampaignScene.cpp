/*
 * Builds the object tree of the battle scene and joins the controller, the view manager and the
 * screen parts by setting their references to one another. The battlefield comes first, then the
 * screen, then the overlays and popups, because later steps fill in objects that earlier ones
 * made. RegisterCampaign makes the scene known by name, so that it is built when that name is
 * opened.
 */
#include "campaign/RegisterCampaign.h"
#include "campaign/field/ActorSpawner.h"
#include "campaign/field/BattleFlow.h"
#include "campaign/field/ViewManager.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/scene/FieldBuilder.h"
#include "campaign/scene/FigureBuilders.h"
#include "campaign/scene/RoomPopups.h"
#include "campaign/scene/ScreenBuilder.h"
#include "campaign/screen/LoadingTipsText.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "foundation/defines/GlobalDefine.h"

namespace SingleCampaign {

namespace {

// The orders within the Interface layer.
constexpr int kBlindnessOrder = 2;
constexpr int kScreenOrder = 60;
constexpr int kOverlayOrder = 100;

constexpr double kRaysSpeed = 14;

void BuildBattlefield(Builder manager, ViewManager& view)
{
    const FieldParts field = BuildField(manager, "Field/background");
    view.Left = field.left;
    view.Right = field.right;
    view.TargetMultiAttack = field.missTarget;
    view.backgrounds = field.backgrounds;
    view.BlindScreen = manager["Canvas"]
                           .Image("BlindScreen", Fill(), "Field/murk")
                           .Sorted(SortingLayer::Interface, kBlindnessOrder)
                           .Hidden()
                           .Add<Animator>("Field/Blindness");

    // BuildOverlays sets fields of this flow, so it has to exist by then.
    view.flow = manager.Add<BattleFlow>();
    view.flow->view = view;
    view.flow->Contents = field.contents;

    view.spawner = manager.Add<ActorSpawner>();
    view.spawner->view = view;
    // The spawner is given builders and not finished figures: they run on the root they are
    // handed. Members get a chat balloon besides their figure, enemies do not.
    view.spawner->EnemyObject = [](Builder root) { BuildMinionFigure(root); };
    view.spawner->SoldierObject = [](Builder root) {
        BuildMemberFigure(root);
        BuildChatBalloon(root);
    };
}

void BuildOverlays(Builder canvas, ViewManager& view)
{
    const Builder glory =
        canvas.Image("QuestClearBG", Fill(), Theme::Veil.WithAlpha(0.35)).Hidden();
    glory.Image("Rays", Centered(1100, 1100).Moved(0, 170), Theme::Rays.Tinted(Theme::Gold))
        .Faded(0.6)
        .With<Spin>(kRaysSpeed);
    // Handed to the flow, since the battle's course decides when this hidden veil is shown.
    view.flow->QuestClearBG = glory;
    view.flow->OverlayContent = canvas.Child("OverlayContent");

    const Builder lock = canvas.Popup("VABlockPopUp", Centered(540, 240)).Hidden();
    lock.Label("Text", Fill(36), "仲間が協撃の最中です。\nしばらくお待ちください。",
               Theme::InkMessage);
    view.VABlockPopUp = lock;

    const Builder cover = canvas.Panel("LoadingWrapper", Fill(), Theme::Waves).Tiled();
    // Reaches the controller through the view, so view.controller must be set before the overlays
    // are built.
    view.controller->TipText = BuildLoadingCover(cover);
    view.LoadingWrapper = cover;
}

void BuildCampaignScene(Builder scene)
{
    const Builder camera = scene.Child("Main Camera").With<Camera>();
    const Builder manager = camera.Child("GameManager");
    auto& controller = manager.Add<BehaviourController>();
    auto& view = manager.Add<ViewManager>();
    // The two refer to each other, and both references are set before any part is built that goes
    // through them.
    view.controller = controller;
    controller.UsoloViewManager = view;
    BuildBattlefield(manager, view);

    const ScreenParts screen =
        BuildScreen(camera.Child("UIManager").Canvas("UICanvas", kScreenOrder), manager);
    view.MainUIBoard = screen.hud;
    view.chat = screen.chat;
    view.jointAttack = screen.jointAttack;
    view.jointAttackView = screen.jointAttackView;
    view.ContinuePopup = screen.continuePopup;
    // The joint attack and the chat go to both the view and the controller, so that both work on
    // the same objects.
    controller.VarothAttackManager = screen.jointAttack;
    controller.ChatViewManager = screen.chat;

    const Builder overlay = scene.Child("OverlaySubCamera").Canvas("Canvas", kOverlayOrder);
    BuildOverlays(overlay, view);
    BuildRoomPopups(overlay, controller);
}

} // namespace

} // namespace SingleCampaign

void Lumbra::RegisterCampaign()
{
    // The name is the one RoomRecovery opens to load the scene anew, so the two must stay the
    // same.
    Scenes::RegisterBundled(
        GlobalDefine::NameOf(GlobalDefine::EAssetBundleSceneNames::SingleCampaign),
        SingleCampaign::BuildCampaignScene);
    SingleCampaign::RegisterFieldTemplates();
    SingleCampaign::RegisterScreenTemplates();
}
