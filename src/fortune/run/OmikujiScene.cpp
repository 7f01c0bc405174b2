/*
 * Builds the whole object tree of the run in code: the camera's view with backgrounds, wind and
 * coins, the course with its chests and runner, and the canvas with meters, controls and covers.
 * The OmikujiCollect component is made first, and the builders that follow store the parts it
 * drives in its fields and point buttons and clip events back at its methods. Lists are filled in
 * course order, so that one index finds a chest, its icon and its background. The coin generator
 * is made before the canvas, because the run meter hands it some of its labels and icons.
 */
#include "fortune/run/OmikujiScene.h"

#include "engine/physics/HitArea.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Builder.h"
#include "fortune/run/OmikujiCoinGenerator.h"
#include "fortune/run/OmikujiCollect.h"
#include "fortune/run/OmikujiGetBall.h"
#include "fortune/run/OmikujiKunaiIconWork.h"
#include "fortune/run/OmikujiScenery.h"
#include "fortune/run/OmikujiSpeedLineGenerator.h"
#include "foundation/defines/GlobalDefine.h"

namespace {

/// The camera looks ahead of the runner, who stays at x = 0.
constexpr Vec2 kViewCenter{0.14, 0};
// Height of the course, on which the chests, the runner and the white flash are placed.
constexpr float kRoadY = -0.24;
constexpr int kSpeedMarks = 40;

// Template for one coin: a small and a big picture under one round hit area, which the "coin" clip
// animates together.
void BuildCoin(Builder coin)
{
    coin.Add<HitArea>(HitArea::Circle{.radius = 0.14});
    coin.Sprite("coinMini", "Omikuji/coin", {}, 30).Scaled(0.7);
    coin.Sprite("coinBig", "Omikuji/coin", {}, 30);
    coin.Add<Animator>("Omikuji/Flourishes", "coin");
}

// Speed grows with size, so a burst looks alike in canvas units and in world units. A sparkle
// flies 5 sizes a second for 0.6 s, thus 3 sizes far: 108 for size 36, 0.48 for size 0.16.
ParticleStyle Burst(float size)
{
    return {.sprite = Resources::GetSprite("Omikuji/sparkle"),
            .burst = 14,
            .speed = size * 5,
            .lifetime = 0.6s,
            .size = size,
            .spin = 180,
            .endScale = 0.3};
}

// Template for the flying fortune. It brings its own landing effect as a nested template, which
// OmikujiGetBall builds once the ball arrives.
void BuildBall(Builder ball)
{
    ball.Image("Glow", Centered(150, 150), Theme::Glow.Tinted(Theme::PaleGold)).Additive();
    ball.Icon("Fortune", Centered(72, 72), "Omikuji/fortune");
    ball.Add<OmikujiGetBall>().GetEffectPref = [](Builder sparkle) {
        sparkle.Add<ParticleEmitter>(Burst(36));
    };
}

// Everything here hangs under the camera's view, so it keeps its place on screen. The movement
// comes from OmikujiScenery shifting the strip and from the speed lines and petals.
void BuildScenery(Builder view, OmikujiCollect& run)
{
    Builder strip = view.Child("Backgrounds").Sorted(SortingLayer::Background);
    run.scenery = strip.Add<OmikujiScenery>();
    // There is one background for each possible chest, and its index is the stretch number that
    // OmikujiScenery::FadeTo takes.
    for (int i = 0; i < OmikujiCollect::kMaxPoints; ++i) {
        const std::string picture = fmt::format("Omikuji/bg{}", i);
        Builder background = strip.Child(fmt::format("bg{}", i));
        background.Sprite("spr0", picture);
        // The second copy starts where the first ends. When the strip has moved by one picture
        // width it can jump back without a visible seam.
        background.Sprite("spr1", picture, {OmikujiScenery::kPictureWidth, 0});
        // The run starts on stretch 0, and FadeTo switches the later ones on.
        background->SetActive(i == 0);
        run.scenery->bgs.push_back(background);
    }

    Builder wind = view.Child("SpeedLines", {0, 0.05});
    auto& lines = wind.Add<OmikujiSpeedLineGenerator>();
    lines.Omicolle = run;
    lines.effSpeedLine = [](Builder line) { line.Add<SpriteRenderer>("Omikuji/line").order = 25; };
    // Hidden at first, because OmikujiSpeedLineGenerator turns the petals on and off with the
    // speed level.
    lines.effBgSpeedLine = wind.Child("Petals", {0.75, 0}).Hidden();
    lines.effBgSpeedLine->Add<ParticleEmitter>(ParticleStyle{.sprite = Theme::Blossom.Load(),
                                                             .loop = true,
                                                             .perSecond = 40,
                                                             .area = {0, 1.3},
                                                             .direction = 184,
                                                             .spread = 8,
                                                             .speed = 3,
                                                             .size = 0.05,
                                                             .spin = 540,
                                                             .startColor = Color::Hex(0xf7c6cf),
                                                             .endColor = Color::Hex(0xf7c6cf)});
}

// Chests, flash and runner share one parent, so their positions are relative to the same stretch
// of road.
void BuildCourse(Builder root, OmikujiCollect& run)
{
    Builder road = root.Child("Course", {0, kRoadY});
    for (int i = 0; i < OmikujiCollect::kMaxPoints; ++i) {
        // All the points are built, but hidden, since a course may have fewer chests than
        // kMaxPoints.
        Builder point = road.Child(fmt::format("Point{}", i)).Hidden();
        // The chest must stay the first child of its point, because OmikujiCollect finds it that
        // way. The box picture is lowered by the same 0.08 that lifts the chest, so it stands at
        // road height while the clips work from a pivot above it.
        Builder chest = point.Child("Chest", {0.1, 0.08});
        chest.Sprite("Box", "Omikuji/chest", {0, -0.08}, 10);
        // The events are raised by the clip itself, so the flash and the ball keep time with the
        // lid. Their names must match those in the clips.
        chest.Add<Animator>("Omikuji/Flourishes", "closed")
            .On("AppearWhiteFlash", run, &OmikujiCollect::EffectWhiteFlash)
            .On("AppearBallCall", run, &OmikujiCollect::AppearBall);
        run.GetPointObjs.push_back(point);
    }
    run.effWhiteFlash =
        road.Child("WhiteFlash", {0.1, 0.12}).Hidden().Add<ParticleEmitter>(Burst(0.16));
    // Drawn over the runner at 20 and the chests at 10, but under the speed lines at 25 and the
    // coins at 30.
    run.effWhiteFlash->order = 22;

    Builder runner = road.Child("Miroka", {-0.2, 0});
    runner.Sprite("Body", "Omikuji/runner/0", {}, 20);
    // The runner's clips drive the run as well: they tell it when the chest breaks and when to
    // check whether to go on.
    run.MirokaAnimt = runner.Add<Animator>("Omikuji/Runner")
                          .On("TakaraBreak", run, &OmikujiCollect::TakaraBreak)
                          .On("RunResumeCheck", run, &OmikujiCollect::RunResumeCheck);
}

void BuildHeader(Builder canvas, OmikujiCollect& run)
{
    Builder bar = canvas.Panel("Header", Top(236), Theme::Bar);
    // The images start with the ordinary look. The holder also gets the sprites for a rule battle,
    // which are loaded here but not yet shown.
    Omikuji_PVN_AssetHolder& ruleBattle = run.pvnAssetHolder;

    Builder back =
        bar.Button("BackButton", TopLeft(170, 68).Inset(14), "合戦へ", Theme::BlueButton.Sized(26));
    back.OnClick(run, &OmikujiCollect::BackToGVG);
    ruleBattle.m_imgBack = back;
    ruleBattle.sprBack = Theme::GreenButton.face.Load();

    bar.Label("Title", Top(260, 68).Inset(14), "おみくじ集め", Theme::Heading);

    Builder clock = bar.Image("TimePlate", TopRight(170, 60).Inset(14, 18), Theme::Plate);
    ruleBattle.m_imgTimeOff = clock;
    ruleBattle.sprTimeOff = Theme::Well.Load();
    ruleBattle.m_imgTimeOn = clock.Icon("TimeIcon", Left(34, 34).Inset(14), Theme::Icon::Clock);
    ruleBattle.sprTimeOn = Theme::Icon::Flag.Load();
    run.TimeTxt = clock.Label("TimeTxt", Fill({.left = 50, .right = 10}), "", Theme::Figure);
}

// The kunai and the stops take their places from the same iconPos table, so a changed stop moves
// both. The gauges span parts of that table too.
void BuildRunMeter(Builder canvas, OmikujiCollect& run)
{
    const auto& stops = OmikujiKunaiIconWork::iconPos;
    Builder meter = canvas.Child("RunMeter", Top(0, 0).Moved(-24, -176));
    // A gauge is placed by its centre. From -234 to 163 it is 397 wide and centred at -35.5, and
    // the last stretch from 163 to 289 is 126 wide and centred at 226.
    const auto stretch = [&](const char* name, float from, float to) {
        return meter.Gauge(name, Centered(to - from, 18).Moved((from + to) / 2, 0), Theme::Gold)
            .Filled(0);
    };
    run.RunMeter = stretch("Stretches", stops[0], stops[5]);
    run.RunMeterLast = stretch("LastStretch", stops[5], stops[6]);
    // Counting starts at 1 because stops[0] is the starting place, which has no chest.
    // GetPointIcons[0] therefore lies at stops[1] and belongs to the first chest.
    for (int i = 1; i <= OmikujiCollect::kMaxPoints; ++i) {
        Builder stop = meter.Image("Stop", Centered(46, 46).Moved(stops[i], 0), Theme::Knob);
        run.GetPointIcons.push_back(
            stop.Icon(fmt::format("GetPointIcon{}", i), Centered(56, 56), "Omikuji/fortune")
                .Hidden());
    }
    // Its blade rests on the meter, over the stops that it passes.
    run.kunaiIconWork = meter.Icon("Kunai", Centered(30, 48).Moved(stops[0], 18), "Omikuji/kunai")
                            .Add<OmikujiKunaiIconWork>();

    // The generator must exist by now, so BuildScene creates it before it calls this function.
    OmikujiCoinGenerator& coins = *run.ocg;
    coins.iconCoin = meter.Icon("IconCoin", Centered(36, 48).Moved(0, -46), "Omikuji/coin")
                         .Hidden()
                         .Add<Animator>("Omikuji/Flourishes");
    Builder reward = meter.Child("Rewards", {-100, -44}).Child("GetCoinNum").Hidden();
    coins.textGetCoinNum =
        reward.Label("text_getCoinNum", Centered(160, 44), "", Theme::Text.Colored(Color::White()));
    coins.aniGetCoinNum = reward.Add<Animator>("Omikuji/Flourishes");
}

void BuildControls(Builder canvas, OmikujiCollect& run)
{
    Builder desk = canvas.Panel("Controls", Bottom(350), Theme::Bar);

    Builder speed = desk.Image("SpeedMeter", Top(596, 56).Inset(22), Theme::Well);
    speed.Label("Caption", Left(76, 40).Inset(10), "速さ", Theme::Caption);
    for (int i = 0; i < kSpeedMarks; ++i) {
        // The first mark gets ratio 0 and the last 39/39 = 1, so the colours run the full way from
        // pale gold to flame. The marks start hidden, for the run to reveal as speed rises.
        const Color color = Lerp(Theme::PaleGold, Theme::Flame, Ratio(i, kSpeedMarks - 1));
        run.SpeedGraduationObjs.push_back(
            speed.Image("Mark", Left(9, 34).Moved(92 + i * 12.4, 0), color).Hidden());
    }

    Builder distance = desk.Image("Distance", BottomLeft(178, 150).Inset(16, 60), Theme::Plate);
    distance.Label("Caption", Top(160, 36).Inset(12), "次の宝箱まで", Theme::Caption);
    run.nextGetDistance = distance.Label("nextGetDistance", Centered(160, 56).Moved(0, -4), "",
                                         Theme::Figure.Sized(48));
    run.nextGetDistanceMax =
        distance.Label("nextGetDistanceMax", Bottom(160, 32).Inset(10), "", Theme::Small);

    Builder held = desk.Image("Held", BottomRight(178, 150).Inset(16, 60), Theme::Plate);
    held.Label("Caption", Top(160, 36).Inset(12), "おみくじ", Theme::Caption);
    Builder box = held.Child("OmikujiNumBox", Centered(160, 80).Moved(0, -18));
    box.Icon("Icon", Left(68, 68).Inset(8), "Omikuji/fortune");
    // Zero is included, which makes seven labels lying on top of one another. The index in
    // OmikujiNumObjs is the number shown, and only one should be visible at a time.
    for (int count = 0; count <= OmikujiCollect::kMaxPoints; ++count) {
        run.OmikujiNumObjs.push_back(
            box.Label("OmikujiNum", Right(84, 70), std::to_string(count), Theme::Figure.Sized(56))
                .Hidden());
    }
    run.omikujiNumBox = box.Add<Animator>("Omikuji/Flourishes");

    const ButtonStyle style = Theme::RedButton.Round().Captioned(Theme::Heading.Sized(76));
    // One tap calls both handlers, one for the speed and one for the sound. The centred pivot lets
    // the button change scale in place.
    run.btGo = desk.Button("btGo", Bottom(260, 260).Inset(6).Pivoted(Align::Center), "走れ", style)
                   .Scaled(0.9)
                   .OnClick(run, &OmikujiCollect::TouchRun)
                   .OnClick(run, &OmikujiCollect::btBattleTapSE);

    Builder talk = canvas.Image("TalkCloud", Centered(420, 110).Moved(40, 140), Theme::Balloon);
    // The tail points down at the runner's head, who is the one speaking.
    talk.Image("Tail", BottomLeft(40, 32).Moved(22, -27), "Omikuji/tail");
    talk.Label("Text", Fill(20, 16), "「走れ」を連打して宝箱へ！\n小判はタップで拾えるよ",
               Theme::InkMessage);
    run.TalkCloudObj = talk;
}

void BuildCovers(Builder canvas, OmikujiCollect& run)
{
    // Visible from the start and blocking, so the controls beneath can't be used until the run
    // hides it.
    Builder cover = canvas.Image("Loading", Fill(), Theme::Waves).Tiled().Blocking().Sorted(10);
    cover.Spinner("Spinner");
    run.LoadingBg = cover;

    // Sorted above the loading cover, so an error during loading can still be read and its button
    // pressed.
    Builder popup = canvas.Popup("ErrorPopup", Centered(560, 380)).Sorted(11).Hidden();
    run.errorText = popup.Label("ErrorText", Fill({36, 36, 40, 130}), "", Theme::InkMessage);
    popup.Button("ErrorButton", Bottom(260, 72).Inset(36), "合戦へ戻る")
        .OnClick(run, &OmikujiCollect::BackToGVG);
    run.errorPopup = popup;
}

void BuildScene(Builder root)
{
    auto& run = root.Child("OmikujiCollect").Add<OmikujiCollect>();
    run.GetBallPref = BuildBall;

    Builder view = root.Child("Main Camera", kViewCenter).With<Camera>();
    BuildScenery(view, run);
    BuildCourse(root, run);
    run.ocg = view.Child("CoinGenerator").Add<OmikujiCoinGenerator>();
    run.ocg->omikujiCollect = run;
    run.ocg->coin_base = BuildCoin;

    Builder canvas = root.Child("UI Camera").With<Camera>().Canvas("UI_root_Canvas");
    run.CanvasObj = canvas;
    BuildHeader(canvas, run);
    BuildRunMeter(canvas, run);
    BuildControls(canvas, run);
    // This waits for the canvas, which didn't exist when the generator was made.
    run.ocg->getMoveTrgObj = canvas.WorldSpace("FlyingCoins");
    BuildCovers(canvas, run);
}

} // namespace

void RegisterFortuneRun()
{
    // The name comes from ESceneNames, so it stays the same as the one used by code that names the
    // scene through GlobalDefine.
    Scenes::Register(Lumbra::GlobalDefine::NameOf(Lumbra::ESceneNames::Omikuji), BuildScene);
}

void BuildFortuneRun(Object& root)
{
    BuildScene(root);
}
