#pragma once

#include "campaign/screen/HudViews.h"
#include "engine/ui/Builder.h"

/// The pieces of the campaign's HUD, without any behaviour: the battle and its tutorial each bring
/// their own. Their pictures and clips are in the bundle that every mode loads.
namespace SingleCampaign {

inline constexpr float kHeaderHeight = 110;
inline constexpr float kCommandAreaHeight = 416;
inline constexpr int kSkillSlotCount = 5;
/// The part of the screen in which the battlefield is seen.
inline constexpr Place kFieldArea = Fill({.top = kHeaderHeight, .bottom = kCommandAreaHeight});
/// The rows of the command area.
inline constexpr Place kGaugeRow = Top(620, 112).Inset(16);
inline constexpr Place kSkillRow = Top(620, 172).Inset(138);
inline constexpr Place kChatRow = Bottom(620, 76).Inset(18);

/// The band at the top, with the points "ToDrop_1" to "ToDrop_3", "DropArea/MoneyDrop" and
/// "DropArea/EXPDrop" to which the spoils fly.
HeaderView BuildHeader(Builder canvas);
/// The opaque panel at the bottom, which is the parent of the two pieces below.
Builder BuildCommandArea(Builder canvas);
SpGaugeView BuildSpGauge(Builder commandArea);
/// "SkillBtns" with "Skill_1" to "Skill_5".
std::array<SkillButtonView, kSkillSlotCount> BuildSkillButtons(Builder commandArea);

/// Makes it spring up whenever it is shown.
Builder Popping(Builder object);
/// Makes it glow and dim while it is shown.
Builder Pulsing(Builder object);

} // namespace SingleCampaign
