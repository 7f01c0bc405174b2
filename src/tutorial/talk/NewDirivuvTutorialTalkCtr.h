#pragma once

#include "engine/scene/Object.h"
#include "tutorial/talk/NewDirivuvTutorialTalkData.h"

#include <map>

class NewDirivuvTutorialManager;
class NewDirivuvTutorialSkillBt;

namespace Tutorial {
class Spotlight;
class TalkBox;
} // namespace Tutorial

/// Runs the tutorial's steps one after another, and at last leaves for the page that it was given.
class NewDirivuvTutorialTalkCtr : public Component {
public:
    /// Plays the current step.
    void NextTutorial();
    /// Ends the talk line, if it is ready for a tap.
    void tapWork();
    /// Goes on to the next step, if there is one, without waiting for a tap.
    void tutorialCntUpAndNext();
    /// Sounds a tap, but only while a line points at a skill.
    void skillBtTapSePlay() const;
    /// For the scene's controls: the joint attack's gauge fills, opens, and offers its generals.
    void varothAtkFull() const;
    void varothAtkNext() const;
    void varothAtkIconSelect() const;

    Ref<NewDirivuvTutorialManager> manager;
    Ref<Tutorial::TalkBox> talkBox;
    Ref<Tutorial::Spotlight> spotlight;
    Ref<Object> animeWin;
    /// The skill that a tap uses while a line points at it.
    std::map<Tutorial::Focus, Ref<NewDirivuvTutorialSkillBt>> skillBts;

    std::size_t nowTutorialCnt = 0;
    bool isTapNext = false;

private:
    void OnStart() override;

    const NewDirivuvTutorialTalkData& CurrentStep() const;
    void Perform(Tutorial::Action action);
    Routine ClearQuest();

    std::string nextUrl;
};
