#pragma once

#include "battle/guild/panels/GuildPanelLink.h"
#include "engine/ui/Builder.h"

class AbnormalSliderManager;
class AbnormalStatusController;
class PVN_WinConditionBoard;
class ShowGuildMembers;
struct GuildScene;

/// Builds every panel of the guild battle and hands them to the screen.
void BuildPanels(const GuildScene& scene);

/// These fill a fighter's status box below its "PName".
void BuildAbnormalBox(Builder box);
void BuildSealBox(Builder box);

/// The guild's effects, which slide up from the bottom edge of `parent`.
AbnormalSliderManager& BuildEffectSlider(Builder parent, AbnormalStatusController& effects);
ShowGuildMembers& BuildMemberPanel(Builder parent, const Ref<IGuildPanelLink>& link,
                                   PlayerSource player);
PVN_WinConditionBoard& BuildConditionBoard(Builder parent, const Ref<IGuildPanelLink>& link);
