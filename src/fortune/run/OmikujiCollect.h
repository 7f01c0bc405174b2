#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"

class OmikujiCoinGenerator;
class OmikujiKunaiIconWork;
class OmikujiScenery;

/// The pictures that mark a run as one of a rule battle.
struct Omikuji_PVN_AssetHolder {
    void Change() const;

    SpritePtr sprTimeOn;
    SpritePtr sprTimeOff;
    SpritePtr sprBack;
    Ref<Image> m_imgTimeOn;
    Ref<Image> m_imgTimeOff;
    Ref<Image> m_imgBack;
};

/// Runs the fortune-collect run: taps add speed, and each chest that the runner reaches earns a
/// fortune, until the player holds as many as the course has chests. The runner stays at x = 0 and
/// the course moves.
class OmikujiCollect : public Component {
public:
    static constexpr int kMaxPoints = 6;

    void TouchRun();
    void btBattleTapSE();
    void BackToGVG();

    // The events of the runner's and the chests' clips.
    void TakaraBreak();
    void EffectWhiteFlash();
    void AppearBall();
    void RunResumeCheck();

    void takeOmikujiNumDisp(bool animate);

    int ResNowCurPosition() const { return curPosition; }
    /// From 0, standing, to 4.
    int SpeedLevel() const { return speedLv; }
    bool HasSpeed() const { return speedPt1 > 0; }
    /// A request is under way, or the runner stands at a chest.
    bool IsWaiting() const { return waiting; }

    Ref<Canvas> CanvasObj;
    Ref<Image> LoadingBg;
    std::vector<Ref<Object>> SpeedGraduationObjs;
    Ref<Image> RunMeter;
    Ref<Image> RunMeterLast;
    Ref<OmikujiKunaiIconWork> kunaiIconWork;
    /// Each has its chest as its first child.
    std::vector<Ref<Object>> GetPointObjs;
    std::vector<Ref<Object>> GetPointIcons;
    std::vector<Ref<Object>> OmikujiNumObjs;
    Ref<Animator> omikujiNumBox;
    Ref<Label> TimeTxt;
    Ref<Label> nextGetDistance;
    Ref<Label> nextGetDistanceMax;
    Ref<Object> btGo;
    Ref<Object> TalkCloudObj;
    Ref<Object> errorPopup;
    Ref<Label> errorText;
    Ref<OmikujiScenery> scenery;
    Ref<OmikujiCoinGenerator> ocg;
    Ref<Animator> MirokaAnimt;
    Template GetBallPref;
    Ref<ParticleEmitter> effWhiteFlash;
    Omikuji_PVN_AssetHolder pvnAssetHolder;
    /// Offline, the run asks nothing: it lays out the course that the scene gives, in the form of
    /// the server's set-up answer, without a time limit, and a chest only pauses it.
    bool isDebug = false;
    JsonObject offlineCourse;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// The server's answer, or a missing object once its refusal has been dealt with.
    Task<JsonObject> Ask(std::string path);
    Routine init();
    void initFact(const JsonObject& answer);
    void ReachPoint();
    Routine resumeOmikujiRun();
    void LayOutPoints();
    void ShowCountdown();
    void ShowMeters();
    void ShowDistance();
    void AddSpeed(float points);
    Routine PopRunButton();
    void popupDisp(const std::string& text);

    int PointCount() const { return static_cast<int>(getPointTimes.size()); }
    bool HasPointAhead() const { return curPosition < PointCount(); }
    float NextPointX() const { return GetPointObjs[curPosition]->WorldPosition().x; }

    std::string battle_type;
    bool waiting = true;
    bool isMirokaRun = true;
    bool touchWait = false;
    bool isLeaving = false;
    bool m_bIsAutoPlay = false;
    Seconds m_fAutoTimer{};
    Seconds autoSlowdownPassTime{};

    float speedPt1 = 0;
    int speedLv = 0;
    int curPosition = 0;
    int omikujiNum = 0;
    Ref<Object> reachedChest;

    // The server's rules.
    std::vector<float> getPointTimes;
    std::int64_t infoLimitTime = 0;
    Seconds touchWaitTime = 0.0625s;
    float oneTapAddSpeed = 1;
    float autoSlowdownPt = 1;
    float getOmikujiSlowdownPt = 100;
    float speedMoveAdjust = 1;
};
