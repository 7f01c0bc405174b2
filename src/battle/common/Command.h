/*
 * String codes that a battle compares with the text fields of an action, such as "action_type",
 * and names of game modes. They are character arrays, so comparing one with a std::string or a
 * string_view goes by content, whereas comparing two of the arrays with each other would compare
 * addresses.
 */
#pragma once

/// The codes in the server's actions, and the game modes that the special effects know.
namespace Command {

inline constexpr char ACTION_TYPE_ATTACK[] = "1";
inline constexpr char ACTION_TYPE_AID[] = "2";
inline constexpr char ACTION_TYPE_RECOVERY[] = "3";
inline constexpr char ACTION_TYPE_ART[] = "4";
inline constexpr char ACTION_TYPE_SKILL[] = "5";
inline constexpr char ACTION_TYPE_PREPARE_ART[] = "6";
inline constexpr char ACTION_TYPE_ATTACK_SIEGE[] = "11";
inline constexpr char ACTION_TYPE_RECOVERY_SIEGE[] = "13";
inline constexpr char ACTION_TYPE_CANNON[] = "15";
inline constexpr char ACTION_TYPE_CHARGE[] = "21";
inline constexpr char ACTION_TYPE_DECK_CHANGE[] = "22";
inline constexpr char ACTION_TYPE_PARTY_SEQUENCE_CHANGE[] = "23";

// AttackEffectPlayer::Choose tests the same digits as literals, so a change here does not reach
// it.
inline constexpr char ATTACK_EFFECT_NONE[] = "0";
inline constexpr char ATTACK_EFFECT_SLASH[] = "1";
inline constexpr char ATTACK_EFFECT_BLOW[] = "2";
inline constexpr char ATTACK_EFFECT_ARROW[] = "3";

inline constexpr char GAMEMODE_GVG[] = "gvg";
inline constexpr char GAMEMODE_GVG_BACKATTACK[] = "gvg_backattack";
inline constexpr char GAMEMODE_GVC[] = "gvc";
inline constexpr char GAMEMODE_GVC_BACKATTACK[] = "gvc_backattack";
inline constexpr char GAMEMODE_PVP[] = "pvp";
inline constexpr char GAMEMODE_SINGLE[] = "singlecampaign";

} // namespace Command
