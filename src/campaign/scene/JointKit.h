#pragma once

#include "campaign/joint/JointViews.h"
#include "engine/ui/Builder.h"

/// The pieces of the joint attack, without any behaviour: the battle and its tutorial each bring
/// their own.
namespace SingleCampaign {

/// "PowerGueageWrapper": the gauge, the join button "SA_btn_bg", and over the skill buttons the
/// cards "SA_busyou_A_root" and "SA_busyou_B_root".
JointGaugeView BuildJointGauge(Builder commandArea);

/// Build these before the HUD, which is to lie over them.
JointLayers BuildJointLayers(Builder canvas);

/// The effect of a unison attack of one attribute or two, on an object in the middle of
/// `unisonAttackContainer`. `strength` runs from 0 to 1. It lasts 3 s and hits after 2, and its
/// clip is in the bundle "singlecampaign_varoth_attack_effect".
void BuildUnisonEffect(Builder root, std::span<const int> attributes, double strength);

} // namespace SingleCampaign
