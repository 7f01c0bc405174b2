#pragma once

#include "engine/ui/Builder.h"

inline namespace Engine {
class Animator;
}

class ActionPlayer;
class CutinStage;
class SkillPanel;

/// The pieces that every battle's field is put together from.
namespace Field {

/// "bg_1", placed so that a background picture with this pivot covers the field.
void BuildBackground(Builder root, Vec2 pivot = {0, 1});
/// A soldier who faces right, with a bar, effects and the clips "Field/Fighter". The caller binds
/// the clips' events: to an action player with BindFighter, or else one by one.
Animator& BuildFighter(Builder fighter);
void BindFighter(Animator& clips, ActionPlayer& player);
/// The frame that spreads one side's slots over the field. Make them with BuildSlot.
Builder BuildSide(Builder root, bool isOwn);
/// A slot, counted from 1, with its damage read-out.
Builder BuildSlot(Builder side, bool isOwn, int number, Vec2 position);
/// A read-out whose state "damage_jump" shows its label "damage_score".
Builder BuildDamage(Builder parent, std::string name, Vec2 position);
/// "Attack_Effects" and "Reverse_Attack_Effects".
void BuildHitEffects(Builder root);
/// The skill cut-in, which it hands to `skills`, the combo strips and the art title.
CutinStage& BuildCutins(Builder root, SkillPanel& skills);

} // namespace Field
