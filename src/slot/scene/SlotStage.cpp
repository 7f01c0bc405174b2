/*
 * Builds the slot's stage in code and hands the controller the parts that it drives.
 * BuildSlotStage puts one SlotBgControll on the stage; BuildScenery and BuildDoors then fill in
 * its pieces, door sprites, animator and runners. The magic circle and the three characters go
 * straight into the controller's own members. Children are added in a set order: scenery, circle,
 * characters, doors, then the talk window.
 */
#include "engine/resources/Resources.h"
#include "slot/scene/SlotBuilders.h"
#include "slot/stage/SlotBgControll.h"
#include "slot/stage/SlotJobControll.h"
#include "slot/stage/SlotTalk.h"
#include "slot/stage/SpinScripts.h"

namespace {

/// Two screens, so that what scrolls out at one edge comes back at the other a screen later.
constexpr float kSceneryWidth = 1280;
/// Canvas units to one of the runners' own, so that 8 of those lie off the screen.
constexpr double kRunnerUnit = 80;

// `facing` is 1 or -1 and multiplies only the horizontal scale, so -1 mirrors the figure without
// changing its size. The character starts hidden.
Ref<SlotJobControll> BuildCharacter(Builder stage, const std::string& name, Vec2 feet,
                                    double facing)
{
    Builder character = stage.Child(name, feet).Hidden();
    Builder position = character.WorldSpace("Facing")
                           .Child("Turn")
                           .Scaled({0.56 * facing, 0.56})
                           .Child("JobPosition");
    Builder figure = position.Sprite("Job");

    // The animator sits on the figure's parent and drives OrderNo of the FrameOrder on the figure
    // itself. That in turn holds the sprite, so all three links are needed for a frame to show.
    auto& animation = character.Add<JobAnimationBase>();
    animation.frameOrder = figure.Add<FrameOrder>();
    animation.frameOrder->SP_R = figure;
    animation.m_animator =
        position.Add<Animator>("Slot/Character").BindStepped("frame", &FrameOrder::OrderNo);

    auto& control = character.Add<SlotJobControll>();
    control.m_jobAnimation = animation;
    control.m_goJobPosition = position;
    control.m_strControllerName = name;
    return control;
}

void BuildScenery(Builder stage, SlotBgControll& background)
{
    Builder scenery = stage.Child("Scenery", Fill());
    background.m_goRoot = scenery;
    background.m_fSpeed = 0.25;
    background.m_fOffset = kSceneryWidth;
    // The pieces stand one width apart but are each a unit wider, so they overlap by that unit and
    // no gap opens at the seam. m_fOffset has to equal this distance for the wrap in
    // SlotBgControll::OnUpdate to go unseen.
    for (const float x : {0.0F, kSceneryWidth}) {
        background.backgroundPieces.push_back(
            scenery.Image("Piece", Left(kSceneryWidth + 1).Moved(x, 0)));
    }
}

void BuildDoors(Builder stage, SlotBgControll& background)
{
    // The first sprite is the design that both doors start with, so the folder must hold at least
    // one.
    background.m_sprFusumaArr = Resources::Sprites("Slot/doors");
    Builder doors = stage.Child("Fusuma", Fill());
    // Each door is 320 wide and starts 320 outside its edge, which leaves the stage open. Both use
    // the same sprite; the right one is mirrored, and its centred pivot keeps it in place when the
    // scale turns negative.
    for (Builder door :
         {doors.Image("Left", Left(320).Moved(-320, 0), background.m_sprFusumaArr.at(0)),
          doors
              .Image("Right", Right(320).Pivoted(Align::Center).Moved(320, 0),
                     background.m_sprFusumaArr.at(0))
              .Scaled({-1, 1})}) {
        background.m_rendFusumaArr.push_back(door);
    }
    background.m_animFusuma = doors.Add<Animator>("Slot/Stage", "none");

    // The scale turns the runners' -8 into 8 * 80 = 640 canvas units to the left. The foremost of
    // the group, 2.2 ahead, is then still 464 units left of the middle.
    Builder runners =
        stage.Child("Shadows", {0, -140}).Scaled(kRunnerUnit).Child("Miroka", {-8, 0});
    background.m_fusumaMiroka = runners.Add<FusumaMirokaControl>();
    // The order matters: FusumaMirokaControl takes the first entry as the lone runner and the
    // other three, at -2.2, 0 and 2.2, as the group.
    for (const double x : {0.0, -2.2, 0.0, 2.2}) {
        Builder runner = runners.Child("Runner", {x, 0}).Hidden();
        runner.Sprite("Body", "Omikuji/runner/0")
            .Scaled(6.5)
            .Tinted(Color::Black().WithAlpha(0.75));
        // Undoes the runners' scale of 80, so that the text box can be given in canvas units.
        runner.Child("Hint", {0, 3.2})
            .Scaled(1 / kRunnerUnit)
            .Hidden()
            .Title("Text", Centered(360, 56), "画面を連打！", Theme::Ribbon);
        auto& control = runner.Add<SlotMirokaControl>();
        control.m_animator = runner.Add<Animator>("Slot/Stage", "Run_Only");
        background.m_fusumaMiroka->mirokaArr.emplace_back(control);
    }
}

void BuildTalk(Builder stage)
{
    Builder window = stage.Child("Talk", Fill(12)).Hidden();
    auto& talk = window.Add<SlotTalk>();
    talk.m_imgChara = window.Icon("Chara", BottomLeft(160, 200));
    Builder message = window.Image("Message", BottomRight(440, 110), Theme::Balloon);
    talk.m_goWindowMessage = message;
    talk.m_txtMessage = message.Label("Text", Fill(16), "", Theme::InkMessage);
    Builder name = window.Title("Name", BottomRight(220, 56).Moved(-220, 100), "", Theme::Ribbon);
    // The name's box and its text are one and the same title, so hiding the one hides the other.
    talk.m_goWindowName = name;
    talk.m_txtName = name;
}

} // namespace

void BuildSlotStage(Builder stage, VarothSlotController& controller)
{
    // The mask cuts off what waits outside the stage: the second piece of scenery, the open doors
    // and the runners.
    auto& background = stage.Masked().Add<SlotBgControll>();
    controller.m_bgController = background;
    BuildScenery(stage, background);

    Builder circle = stage.Child("MagicCircle", {0, 10});
    circle.Image("Circle", Centered(300, 300), "Slot/circle").Hidden();
    controller.m_mcController = circle.Add<MagicCircle>();
    controller.m_mcController->m_animMagicCircle = circle.Add<Animator>("Slot/Stage", "none");

    // The supporter stands 120 units behind the player and 28 higher. The enemy alone is mirrored,
    // to face them.
    controller.m_jobSupporter = BuildCharacter(stage, "supporter", {-230, -112}, 1);
    controller.m_jobEnemy = BuildCharacter(stage, "enemy", {170, -140}, -1);
    controller.m_jobController = BuildCharacter(stage, "player", {-110, -140}, 1);
    BuildDoors(stage, background);
    BuildTalk(stage);
}
