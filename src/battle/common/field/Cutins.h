#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"

#include <array>

class BattleLink;

/// The cut-in of the player's own skill, on "cutin_wrapper".
class CutinReceiver : public Component {
public:
    void PlaySkillCutin() const;
    void CutinEnd();

    /// Gives the attribute of the skill that was started last.
    std::function<int()> skillAttribute;
    /// What goes on when the cut-in ends; whoever starts a skill sets it.
    std::function<void()> skillStarter;
    Ref<Animator> CutinName;
    /// The skill panel fills these two.
    Ref<Object> CutinCore;
    Ref<Label> nameText;
};

/// The strips of those who have kept a combo going, on "combo_cutin_wrapper".
class ComboCutin : public Component {
public:
    struct Strip {
        Ref<Object> picture;
        Ref<Label> name;
        Ref<Label> count;
    };

    /// Shows an action's "cutin_chain", and gives the time that it takes.
    Seconds Play(const JsonArray& chain, BattleLink& link) const;

    std::array<Strip, 3> strips;
};

/// Knows whether a cut-in is on the screen, on "CutinCanvas", for what must not show beside one.
class CutinStage : public Component {
public:
    bool IsShowing() const;

    /// What each cut-in shows while it plays.
    std::vector<Ref<Object>> faces;
};

/// The title that fills the screen when a guild art takes effect, on "art_screen_wrapper".
class ArtTitle : public Component {
public:
    void Show(const std::string& artName) const;

    Ref<Animator> artNameAnimation;
    Ref<Label> artNameText;
};
