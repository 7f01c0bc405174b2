#pragma once

#include "engine/graph/StateAction.h"

class JsonHolder;

/// The steps that auto-play's state graph is made of.
namespace JsonHolderAction {

class JsonHolderActionBase : public StateAction {
protected:
    JsonHolder& Link() const;
};

/// Sends "auto_play" or "manual"; in a rule battle it only finishes.
struct Startup : JsonHolderActionBase {
    void OnEnter() override;
};

/// Sends "auto_play" when that is switched on.
struct IdleManual : JsonHolderActionBase {
    void OnEnter() override;
};

/// Sends "manual" when auto-play is switched off. Meanwhile the screen stays awake.
struct IdleAuto : IdleManual {
    void OnEnter() override;
    void OnExit() override;
};

/// Uses a card, or sends "skill_charge" for want of one and "sp_charge" for want of points.
struct SkillUse : JsonHolderActionBase {
    void OnEnter() override;
};

struct SkillFill : JsonHolderActionBase {
    void OnEnter() override;
};

/// Draws a fortune for skill points or, with none left, goes to collect more.
struct SpCharge : JsonHolderActionBase {
    void OnEnter() override;
};

} // namespace JsonHolderAction
