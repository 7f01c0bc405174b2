/*
 * Runs the collecting course: taps add speed points, the speed picks a gait, and the gait carries
 * the points towards x zero. `init` fetches the set-up, lays out the points and clears `waiting`.
 * At each arrival ReachPoint advances the position and sets `waiting`, and resumeOmikujiRun then
 * asks the server, pays out the coin and starts the next stretch or goes back to the battle. While
 * `waiting` is set, movement, taps and arrivals are held back; a failed request leaves it set
 * under the error pop-up.
 */
#include "fortune/run/OmikujiCollect.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/data/StoredSettings.h"
#include "engine/render/Screen.h"
#include "fortune/run/ExchangeCamera.h"
#include "fortune/run/OmikujiCoinGenerator.h"
#include "fortune/run/OmikujiGetBall.h"
#include "fortune/run/OmikujiKunaiIconWork.h"
#include "fortune/run/OmikujiScenery.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/net/WWWClient.h"
#include "foundation/platform/WebviewSchedule.h"
#include "foundation/sound/Cue.h"
#include "foundation/util/Timecop.h"
#include "shell/Navigation.h"

#include <fmt/core.h>

#include <algorithm>

using Lumbra::GlobalDefine;

namespace {

struct Gait {
    /// The most speed points of this level.
    float topSpeed;
    /// Distance units a second.
    float courseSpeed;
    /// World units a second.
    float scenerySpeed;
    // Goes to the runner's "SpeedLevel" parameter; levels 2 and 3 share a value.
    int animation;
};

constexpr float kMaxSpeed = 100;
// Must stay in rising order of top speed and end at kMaxSpeed, since LevelOf turns a count of rows
// into an index.
constexpr Gait kGaits[] = {
    {0, 0, 0, 0}, {40, 40, 0.3, 1}, {70, 70, 0.45, 2}, {90, 90, 1.2, 2}, {kMaxSpeed, 100, 4, 3},
};

constexpr float kWorldUnitsPerDistance = 0.01;
constexpr float kSpeedPerMark = 2.5;
constexpr float kMeterPerPoint = 0.2;
constexpr Seconds kSlowdownInterval = 0.25s;
constexpr Seconds kAutoTapInterval = 0.8s;
/// What stands in offline for the set-up's answer and for a chest's.
constexpr Seconds kOfflineSetUp = 0.5s;
constexpr Seconds kOfflinePause = 1.5s;
constexpr float kSquattestWidthMatchedScreen = 1.6;
constexpr char kRuleBattle[] = "pvn_api";
constexpr char kUnreadableAnswer[] = "通信エラーが発生しました。\n合戦に戻ります。";

// Counts the gaits whose top speed is exceeded: 0 gives level 0, 40 gives 1, 41 gives 2 and 100
// gives 4, the last row.
int LevelOf(float speed)
{
    return static_cast<int>(
        std::ranges::count_if(kGaits, [speed](const Gait& gait) { return speed > gait.topSpeed; }));
}

} // namespace

void Omikuji_PVN_AssetHolder::Change() const
{
    m_imgTimeOn->SetSprite(sprTimeOn);
    m_imgTimeOff->SetSprite(sprTimeOff);
    m_imgBack->SetSprite(sprBack);
}

void OmikujiCollect::OnCreate()
{
    // Ask builds its paths from this, so it has to be set before `init` starts.
    battle_type = GlobalDefine::battle_type();
    if (battle_type == kRuleBattle) {
        pvnAssetHolder.Change();
    }
    const Vec2 screen = Service<Screen>().size;
    // A screen of 1080 by 1920 has a ratio of 1.78 and gets 0; one of 1536 by 2048 has 1.33 and
    // gets 1.
    CanvasObj->match = Ratio(screen.y, screen.x) < kSquattestWidthMatchedScreen ? 1 : 0;
    Start(init());
}

void OmikujiCollect::OnStart()
{
    m_bIsAutoPlay = Service<StoredSettings>().GetInt("is_auto_play") > 0;
}

void OmikujiCollect::OnUpdate()
{
    speedLv = LevelOf(speedPt1);
    const Gait& gait = kGaits[speedLv];
    const double elapsed = Time::Delta().count();
    ShowMeters();
    MirokaAnimt->SetParameter("SpeedLevel", gait.animation);

    if (!waiting) {
        // At 50 speed points the gait's course speed is 70, so with an adjustment of 1 the points
        // move 0.7 world units a second.
        for (const Ref<Object>& point : GetPointObjs) {
            point->MoveBy(
                {-gait.courseSpeed * speedMoveAdjust * kWorldUnitsPerDistance * elapsed, 0});
        }
        if (isMirokaRun) {
            scenery->Scroll(gait.scenerySpeed * elapsed);
        }
        // Counts only while the run is moving, so the time an answer takes costs no speed.
        if (autoSlowdownPassTime += Time::Delta();
            Time::HasReached(autoSlowdownPassTime, kSlowdownInterval)) {
            autoSlowdownPassTime = 0s;
            AddSpeed(-autoSlowdownPt);
        }
    }
    ShowDistance();
    // ReachPoint sets `waiting`, which keeps the same arrival from being handled again in the next
    // frame.
    if (!waiting && HasPointAhead() && NextPointX() <= 0) {
        ReachPoint();
    }
    // The timer runs on while waiting, but TouchRun then ignores the tap.
    if (m_bIsAutoPlay && (m_fAutoTimer += Time::Delta()) > kAutoTapInterval) {
        TouchRun();
        m_fAutoTimer = 0s;
    }
}

// Auto-play comes through here too, so it is held to the same interval between taps as the player.
void OmikujiCollect::TouchRun()
{
    if (waiting || touchWait) {
        return;
    }
    touchWait = true;
    After(touchWaitTime, [this] { touchWait = false; });
    AddSpeed(oneTapAddSpeed);
    Start(PopRunButton());
    TalkCloudObj->SetActive(false);
}

void OmikujiCollect::btBattleTapSE()
{
    Lumbra::Cue::PlaySE("SE_TAP_03");
}

void OmikujiCollect::BackToGVG()
{
    // Only the first call gets past this, so the scene is not popped and opened twice.
    if (std::exchange(isLeaving, true)) {
        return;
    }
    errorPopup->SetActive(false);
    LoadingBg->SetActive(true);
    LoadingBg->color = Color::White().WithAlpha(0.5);
    Lumbra::Navigation::PopCurrentScene();
    Service<Lumbra::WebviewSchedule>().visitSceduleUrl = GlobalDefine::CreateConnectionUrl("gvg/");
    Lumbra::Navigation::OpenScene(GlobalDefine::NameOf(Lumbra::EAssetBundleSceneNames::GVG));
}

void OmikujiCollect::TakaraBreak()
{
    reachedChest->Get<Animator>()->Play("ani_takara_break");
}

void OmikujiCollect::EffectWhiteFlash()
{
    effWhiteFlash->SetActive(true);
    effWhiteFlash->Play();
}

void OmikujiCollect::AppearBall()
{
    Object& ball = Instantiate("GetBall", GetBallPref, CanvasObj->GetObject());
    ball.SetWorldPosition(ExchangeCamera::Exchange(*reachedChest, ball));
    // ReachPoint has already moved the position on, so the chest's icon is one back. This must not
    // run before a first point has been reached.
    ball.Get<OmikujiGetBall>()->Init(GetPointIcons[curPosition - 1], this);
}

// The points move again as soon as `waiting` is cleared, but the scenery stands still and the jump
// goes on until this is called.
void OmikujiCollect::RunResumeCheck()
{
    if (!waiting) {
        MirokaAnimt->SetParameter("isJump", false);
        isMirokaRun = true;
    }
}

void OmikujiCollect::takeOmikujiNumDisp(bool animate)
{
    for (int count = 0; count < std::ssize(OmikujiNumObjs); ++count) {
        OmikujiNumObjs[count]->SetActive(count == omikujiNum);
    }
    if (animate) {
        omikujiNumBox->Play("getAni", 0);
        Lumbra::Cue::PlaySE("SE_GACHA_16");
    }
}

// Gives an empty object on failure, after showing the error, so callers only test the answer and
// stop. The path is taken by value so that it lives on across the wait.
Task<JsonObject> OmikujiCollect::Ask(std::string path)
{
    const JsonObject answer =
        co_await WWWClient::GetJson(GlobalDefine::CreateConnectionUrl(battle_type + path));
    const std::string error = answer ? answer.GetString("err") : kUnreadableAnswer;
    if (error.empty()) {
        co_return answer;
    }
    popupDisp(error);
    // Only an explicit false leads to another page; an answer without the key just shows the
    // error.
    if (answer.ContainsKey("is_gvg") && !answer.GetBoolean("is_gvg")) {
        Lumbra::Navigation::OpenPage(battle_type == kRuleBattle ? "pvn/result/"
                                                                : battle_type + '/');
    }
    co_return {};
}

Routine OmikujiCollect::init()
{
    JsonObject answer;
    if (isDebug) {
        co_await Wait(kOfflineSetUp);
        answer = offlineCourse;
        initFact(answer);
    } else {
        answer = co_await Ask("/collect_gvg_fortune_info");
        if (!answer) {
            co_return;
        }
        initFact(answer);
        ShowCountdown();
        Every(1s, 1s, [this] { ShowCountdown(); });
    }
    // Needs the distances that initFact has read, and has to come before the goal is set and the
    // run released.
    LayOutPoints();
    takeOmikujiNumDisp(false);
    if (omikujiNum >= PointCount()) {
        BackToGVG();
        co_return;
    }
    kunaiIconWork->SetGoal(curPosition, GetPointObjs[curPosition]);
    LoadingBg->SetActive(false);
    waiting = false;
    ocg->CoinGenerateON(answer);
}

// A tuning value that the answer lacks keeps what its member already holds.
void OmikujiCollect::initFact(const JsonObject& answer)
{
    omikujiNum = std::max(answer.GetInt("gvg_fortune_num"), 0);
    touchWaitTime = Seconds(answer.GetFloat("tap_interval", touchWaitTime.count()));
    infoLimitTime = ToInt64(answer.GetNumber("time_limit"));
    for (const JsonValue& distance : answer.GetArray("distance")) {
        // Further distances are dropped, because the point objects and the coin's reward places
        // are indexed up to this number.
        if (PointCount() < kMaxPoints) {
            getPointTimes.push_back(distance.AsFloat());
        }
    }
    oneTapAddSpeed = answer.GetFloat("tap_add_speed_rate", oneTapAddSpeed);
    getOmikujiSlowdownPt = answer.GetFloat("decrease_speed_by_get_fortune", getOmikujiSlowdownPt);
    autoSlowdownPt = answer.GetFloat("decrease_speed_by_second", autoSlowdownPt);
    speedMoveAdjust = answer.GetFloat("speed_adjust", speedMoveAdjust);
    ocg->coinMoveSpeed = answer.GetFloat("gold_coin_speed", ocg->coinMoveSpeed);
}

void OmikujiCollect::ReachPoint()
{
    // Takes back whatever the last step moved the point beyond zero.
    GetPointObjs[curPosition]->SetX(0);
    // Kept because the position moves on in the next step, while TakaraBreak and AppearBall still
    // need this chest.
    reachedChest = GetPointObjs[curPosition]->ChildAt(0);
    ++curPosition;
    ++omikujiNum;
    MirokaAnimt->SetParameter("isJump", true);
    Lumbra::Cue::PlaySE("SE_GVG_ATTACK_S_01");
    isMirokaRun = false;
    AddSpeed(-getOmikujiSlowdownPt);
    LayOutPoints();
    if (HasPointAhead()) {
        kunaiIconWork->SetGoal(curPosition, GetPointObjs[curPosition]);
    }
    // Comes before the request, and leaves the type of a tapped coin in place for it to report.
    ocg->CoinDelete();
    waiting = true;
    Start(resumeOmikujiRun());
}

Routine OmikujiCollect::resumeOmikujiRun()
{
    JsonObject answer;
    if (isDebug) {
        co_await Wait(kOfflinePause);
    } else {
        answer =
            co_await Ask(fmt::format("/collect_gvg_fortune_fact?coin_type={}", ocg->TappedType()));
        if (!answer) {
            co_return;
        }
    }
    // Has to precede CoinGenerateON, which resets the tapped type and replaces the value.
    ocg->PayOut(curPosition);
    if (omikujiNum >= PointCount()) {
        // Leaves a moment for the reward to be seen; `waiting` stays set, so nothing moves
        // meanwhile.
        co_await Wait(1s);
        BackToGVG();
        co_return;
    }
    waiting = false;
    ocg->CoinGenerateON(answer);
    scenery->FadeTo(curPosition);
}

// Places the points still ahead one after another from zero: distances of 200 and 300 put them at
// 2 and 5. Slots beyond the course's points are hidden.
void OmikujiCollect::LayOutPoints()
{
    float x = 0;
    for (int i = curPosition; i < kMaxPoints; ++i) {
        GetPointObjs[i]->SetActive(i < PointCount());
        if (i < PointCount()) {
            x += getPointTimes[i] * kWorldUnitsPerDistance;
            GetPointObjs[i]->SetX(x);
        }
    }
}

void OmikujiCollect::ShowCountdown()
{
    // The limit is in milliseconds and the clock in seconds. With 125 seconds left the text is
    // "2:05", and past the limit it stays at "0:00".
    const std::int64_t left =
        std::max<std::int64_t>(infoLimitTime / 1000 - Timecop::UtcNow().UnixSeconds(), 0);
    TimeTxt->SetText(fmt::format("{}:{:02}", left / 60, left % 60));
}

void OmikujiCollect::ShowMeters()
{
    const int marks = ToInt(speedPt1 / kSpeedPerMark);
    for (int i = 0; i < std::ssize(SpeedGraduationObjs); ++i) {
        SpeedGraduationObjs[i]->SetActive(i < marks);
    }
    if (!HasPointAhead()) {
        return;
    }
    // With a stretch of 2 and the next point at 0.5, 0.75 is covered; at position 1 the meter
    // shows (0.75 + 1) * 0.2 = 0.35. On the last stretch that meter is full and the other shows
    // 0.75.
    const float stretch = getPointTimes[curPosition] * kWorldUnitsPerDistance;
    const float covered = Ratio(stretch - NextPointX(), stretch);
    const bool isLast = curPosition == PointCount() - 1;
    RunMeter->SetFillAmount(isLast ? 1 : (covered + curPosition) * kMeterPerPoint);
    RunMeterLast->SetFillAmount(isLast ? covered : 0);
}

// Runs after the points have moved but before an arrival is handled, so a distance below zero is
// shown as 0. While waiting, the old texts stay.
void OmikujiCollect::ShowDistance()
{
    if (!HasPointAhead()) {
        nextGetDistance->SetText("");
        nextGetDistanceMax->SetText("");
    } else if (!waiting) {
        nextGetDistance->SetText(
            std::to_string(std::max(ToInt(NextPointX() / kWorldUnitsPerDistance), 0)));
        nextGetDistanceMax->SetText(fmt::format("/{}", getPointTimes[curPosition]));
    }
}

// A loss greater than the speed left ends at 0, and the upper bound keeps LevelOf within its
// table.
void OmikujiCollect::AddSpeed(float points)
{
    speedPt1 = std::clamp(speedPt1 + points, 0.0F, kMaxSpeed);
}

Routine OmikujiCollect::PopRunButton()
{
    // One step a frame, so the button shrinks over five frames.
    for (const double scale : {0.98, 0.96, 0.94, 0.92, 0.9}) {
        btGo->SetScale(scale);
        co_await NextFrame();
    }
}

void OmikujiCollect::popupDisp(const std::string& text)
{
    errorText->SetText(text);
    errorPopup->SetActive(true);
}
