#pragma once

#include "battle/common/screen/LoadingCover.h"
#include "engine/ui/Builder.h"

class BattleScreen;
class EternalArts;
class OmikujiManager;
struct MemberCount;
struct ScoreBoard;

/// The pieces from which a battle assembles its screen: a header, the field, and the command area.
namespace Hud {

inline constexpr float kHeaderHeight = 146;
inline constexpr float kCommandHeight = 396;
/// The bottom of the command area, which is left for a row of small buttons.
inline constexpr float kUtilityHeight = 84;

enum class Side { Own, Enemy };

struct Canvases {
    /// "UI_root_Canvas".
    Builder screen;
    /// The part of it between the header and the command area, drawn under both.
    Builder field;
    /// "OverUICanvas", in front of the cut-ins.
    Builder overlay;
};

/// Also makes the camera, and the black bars beside a wide screen.
Canvases BuildCanvases(Builder root);
LoadingCover BuildLoadingCover(Builder root);

/// The home button, the two names and the clock. Its right corner is left for one more button.
Builder BuildHeader(Builder canvas, BattleScreen& screen);
void BuildScoreBoard(Builder header, ScoreBoard& score);
void BuildMemberCount(Builder header, MemberCount& members);
/// A side's combo count, in its upper corner of the field.
void BuildCombo(Builder field, BattleScreen& screen, Side side);
Ref<EternalArts> BuildEternalArts(Builder field, Side side);
/// Where the status sign and the call-to-arms button stand in the field unless a battle has more at
/// its foot: in its lower left corner, clear of the message, which reaches a little way into it,
/// and under the bars of the lowest fighters.
inline constexpr Place kStatusSign = BottomLeft(56, 68).Inset(2, 28);
inline constexpr Place kNotifyButton = BottomLeft(64, 64).Inset(64, 30);

/// Makes the whole field a button, with a sign in its corner. Build it before what lies on it.
Builder BuildStatusSwitch(Builder field, const Place& sign = kStatusSign);
/// The hidden button that calls the absent members.
Builder BuildNotifyButton(Builder field, const Place& place = kNotifyButton);

/// The chat line, the player's status, the buttons of each row and the recovery button. The screen
/// must have its skill panel and, if the battle has arts, its art panel.
Builder BuildCommandArea(Builder canvas, BattleScreen& screen);
/// What stands in for the command buttons while the player is down. Its button is "NAMEBtn".
Builder BuildRecovery(Builder area, const std::string& name, std::string notice);
/// An empty row at the bottom of the command area, and a button for it.
Builder BuildUtilityRow(Builder area, std::string name);
Builder UtilityButton(Builder row, std::string name, const Skin& icon, std::string caption);
/// The card list and the skill's pop-up.
void BuildSkillPanel(Builder area, Builder popups, BattleScreen& screen);
/// The art list, the art's pop-up, and the timer and badges over the field.
void BuildArtPanel(Builder area, Builder field, Builder popups, BattleScreen& screen);

/// The fortune panel, and its slip among the cut-ins: a panel opened later stands over the slip,
/// which shows only while no cut-in does. Build it after the field's cut-ins.
void BuildFortune(Builder overlay, Builder root, OmikujiManager& fortune);

/// The grey cover and the message; gives the parent for the pop-ups that stand on the cover.
Builder BuildPopupRoot(Builder overlay, BattleScreen& screen);
/// The error pop-up and the result banners. Build them last, in front of every panel.
void BuildNotices(Builder overlay, BattleScreen& screen);

/// A box for a fighter's status, with the label "PName".
Builder BuildStatusBox(Builder parent, std::string name, Side side);
/// How a status box lays out its points.
enum class StatusRows {
    Stacked,
    /// In one row under the name, for a box too low for two.
    SideBySide,
    /// In one row along the foot of a box too narrow for more: small words, large figures.
    Compact,
};
/// Adds the labels "StatusHp" and "StatusSp" to it.
void AddStatusPoints(Builder box, StatusRows rows = StatusRows::Stacked);

} // namespace Hud
