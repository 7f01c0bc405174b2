#pragma once

#include "engine/core/Seconds.h"

#include <span>
#include <string_view>

namespace Tutorial {

/// What happens on the field as a step begins.
enum class Action {
    None,
    PlayerEnters,
    FirstWave,
    AttackSoldier,
    BossWave,
    AttackBoss,
    BossAttacks,
    PlayerPants,
    AlliesJoin,
    FillGauge,
    OfferJointAttack,
    OfferGenerals,
    JointAttack,
    QuestClear,
};

/// What a talk line points at.
enum class Focus { None, FirstSkill, SecondSkill, ThirdSkill, Gauge, JoinButton, General };
enum class SorneFaceType { Worry, Smile_normal, Serious, Cry, Smile_strong, Smile_big, None };
/// A mark beside the navigator's head.
enum class Feeling { None, Sweat, Sparkle };
enum class Motion { None, Shake, Jump };

} // namespace Tutorial

/// One step of the tutorial: an action scene, or a line of the navigator that waits for a tap.
struct NewDirivuvTutorialTalkData {
    /// Every step, in order.
    static std::span<const NewDirivuvTutorialTalkData> Script();

    bool IsTalk() const { return face != Tutorial::SorneFaceType::None; }

    Tutorial::SorneFaceType face = Tutorial::SorneFaceType::None;
    /// A talk line without a text leaves the screen to its marker.
    std::string_view text;
    Tutorial::Action action = Tutorial::Action::None;
    /// How long an action scene plays, or how long a talk line refuses taps.
    Seconds animePlayTime{};
    Tutorial::Focus focus = Tutorial::Focus::None;
    /// What the line before has brought in front of the shade stays there.
    bool keepsFront = false;
    /// The name of the picture that illustrates the line.
    std::string_view picture;
    Tutorial::Feeling feeling = Tutorial::Feeling::None;
    Tutorial::Motion motion = Tutorial::Motion::None;
};
