#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"

class SoloJsonHolder;

/// Waits for the battle to be won or lost, shows which, and leaves for the result page.
class AfterSoloFinished : public Component {
public:
    Ref<SoloJsonHolder> jsonHolder;
    Ref<Object> winHako;
    Ref<Object> solo_lose_anim;
    Ref<Object> turnCount;
    Ref<Object> angryMode;

private:
    void OnStart() override { Start(playWinOrLoseAnimation()); }
    Routine playWinOrLoseAnimation();
};

/// Shows the boss's rage behind the field, and announces each time that it begins.
class AngryModeAction : public Component {
public:
    Ref<SoloJsonHolder> jsonHolder;
    Ref<Object> background;
    Ref<Object> message;

private:
    void OnUpdate() override;
    Routine MessageOpen();
};

/// The doors behind which the reward lies. The victory's clip shows and opens one.
class TobiraManager : public Component {
public:
    void showTobira(int door_status) const { DoorOf(door_status).SetActive(true); }
    void openTobira(int door_status) const { DoorOf(door_status).SetTrigger("done"); }

    Ref<Animator> tobira_nomal;
    Ref<Animator> tobira_gold;

private:
    Animator& DoorOf(int status) const { return status == 1 ? *tobira_gold : *tobira_nomal; }
};

/// Shows the time that the server says is left, and counts down between its answers.
class TimerManager : public Component {
public:
    void soloBattleTimer(const std::string& time_string) const
    {
        battleTimer->SetText(time_string);
    }

    Ref<SoloJsonHolder> jsonHolder;
    Ref<Label> battleTimer;

private:
    void OnStart() override;
    void redrawTimers();

    std::int64_t before_time = 0;
    std::int64_t countdown = 0;
};

/// Plays a cue whenever its object is shown.
class SoloSoundConductor : public Component {
public:
    enum class SoundType { BGM, SE, VOICE };

    SoloSoundConductor(SoundType type, std::string name) : type(type), name(std::move(name)) {}

    SoundType type;
    std::string name;
    /// For music.
    bool loop = false;
    /// For effects: on the priority channel.
    bool prior = false;

private:
    void OnEnable() override;
};
