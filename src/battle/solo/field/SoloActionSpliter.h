#pragma once

#include "battle/common/SolParam.h"
#include "engine/animation/Animator.h"
#include "foundation/presentation/EffectList.h"

class SoloMain;

/// Plays the server's steps on one unit of the solo battle. The unit that a step names tells every
/// unit how it touches them, acts, and has them react; the step ends when its message closes.
class SoloActionSpliter : public Component {
public:
    static constexpr SolParam::Keys kMemberKeys{"solo_user_data", "solo_sp"};

    virtual bool TakesStep(const JsonObject& step) const = 0;
    void deltaAnalyze(const JsonObject& step);
    /// Shows the unit as the context has it. One that the context lacks stays as it is.
    virtual void MyState() = 0;
    /// Has the other units react. The clips call it when the blow lands.
    void EndFirstAction();
    /// The same, and the actor reacts too.
    void LandOnAll();
    /// Ends the step that is playing after `wait`.
    void callSpliceDelta(Seconds wait);
    /// Lets the player's figures show the latest state while the step plays on.
    void afterCare();

    Ref<SoloMain> MainClass;
    /// The member's key in the context, and the name by which the steps know it.
    std::string myUID;
    Ref<Object> Status;
    Ref<Animator> damageScore;

protected:
    static constexpr Seconds kMessageDelay = 3s;

    virtual Routine actionExe(JsonObject step) = 0;
    /// This unit's reaction to the step that is playing.
    virtual void PlaySelect() = 0;

    JsonObject MemberOn(std::string_view side) const;
    Animator& Clips() const;
    void ShowHp(double length) const;
    void WriteStatus(std::string_view label, std::string text) const;
    void ShowDamage() const;
    void popupMessage(const JsonObject& step, Seconds delay);

    EffectList EfList;
    bool isDead = false;

private:
    void MyPlayList(const JsonObject& step);

    int attackDamage = 0;
};
