#pragma once

#include "faults/RecordedPlay.h"

#include <initializer_list>
#include <vector>

// States that the recordings do not show, made by changing what the server says, for the walks
// that give what a mode offers in them: a fallen own member, a siege, the rear row, the gathering
// before a battle.

/// The player has fallen, as each of these answers tells.
inline std::vector<AnswerChange> Fallen(std::initializer_list<const char*> requests)
{
    std::vector<AnswerChange> changes;
    for (const char* request : requests) {
        changes.push_back({request, "/afterContext/status/player/hp", "0"});
    }
    return changes;
}

/// The player stands in the rear row, with its commands of its own.
inline std::vector<AnswerChange> Rear(std::initializer_list<const char*> requests)
{
    std::vector<AnswerChange> changes;
    for (const char* request : requests) {
        changes.push_back({request, "/afterContext/status/player/position", "2"});
    }
    return changes;
}

/// The hand is spent, and the cards may be refilled.
inline std::vector<AnswerChange> Spent(std::initializer_list<const char*> requests)
{
    std::vector<AnswerChange> changes;
    for (const char* request : requests) {
        changes.push_back({request, "/afterContext/deck/card_list", "[]"});
    }
    return changes;
}

/// The guild lays siege, and its cannon is ready.
inline const std::vector<AnswerChange> kGuildSiege{
    {"/gvg/refresh_fact_v2", "/afterContext/siege/siege_mode", "2"},
    {"/gvg/refresh_fact_v2", "/afterContext/siege/can_cannon", "true"}};

/// The guild's castle has fallen and it fights on in the dead mode, with a recovery of its own.
inline const std::vector<AnswerChange> kGuildDead{
    {"/gvg/refresh_fact_v2", "/afterContext/siege/siege_mode", "3"}};

/// The guild gathers before the battle, when the decks may be changed: the start is 150 s after
/// the clock's launch.
inline const std::vector<AnswerChange> kGuildBefore{
    {"/gvg/get_main_view_json_params", "/result/starttime", "1767236550000"}};
inline const std::vector<AnswerChange> kRaidBefore{
    {"/gvc/initialize_fact", "/commonData/starttime", "1767236550000"}};

/// A campaign's player has fallen, and is offered to fight on.
inline const std::vector<AnswerChange> kCampaignFallen{
    {"usolo_api/initialize_fact", "/message/payload/members/0/hp", "0"}};

/// What the room says that the campaign's recording lacks: the offer to a fallen member to fight
/// on, for `RecordedPlay::SayOnRelay`.
inline constexpr char kContinueRequest[] = "usolo_api/continue_info";
inline constexpr char kContinueOffer[] =
    R"([{"event":"response:continue_info","message":)"
    R"({"from_uuid":"145b9633-5097-42b9-8357-500d12cacdd6","payload":)"
    R"({"text":"再起しますか？","can_continue":true,"deadline":600}}}])";
