#pragma once

#include "faults/RecordedPlay.h"

#include <initializer_list>
#include <utility>
#include <vector>

// States that the recordings do not show, made by changing what the server says, for the walks
// that give what a mode offers in them: a fallen own member, a siege, the rear row, the gathering
// before a battle. `PreparedStates` lists them once, for every walk.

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

/// The siege's mode, as each of these answers tells.
inline std::vector<AnswerChange> SiegeMode(std::initializer_list<const char*> requests,
                                           const char* mode)
{
    std::vector<AnswerChange> changes;
    for (const char* request : requests) {
        changes.push_back({request, "/afterContext/siege/siege_mode", mode});
    }
    return changes;
}

/// The guild's answers that tell the battle's state: its opening, so that the battle stands in the
/// state from the first (a mode told only by the refresh sets in at the mode's next check, which an
/// animation, as a skill's, puts off, while the refresh goes without the siege's info), its
/// refresh, and the answers to its commands, which would otherwise tell the recorded state again
/// after each.
inline constexpr std::initializer_list<const char*> kGuildContexts{
    "/gvg/initialize_fact_v2", "/gvg/refresh_fact_v2", "/gvg/attack_fact", "/gvg/skill_fact"};

/// The guild lays siege, and its cannon is ready.
inline const std::vector<AnswerChange> kGuildSiege = [] {
    std::vector<AnswerChange> changes = SiegeMode(kGuildContexts, "2");
    for (const char* request : kGuildContexts) {
        changes.push_back({request, "/afterContext/siege/can_cannon", "true"});
    }
    return changes;
}();

/// The guild's castle has fallen and it fights on in the dead mode, with a recovery of its own.
inline const std::vector<AnswerChange> kGuildDead = SiegeMode(kGuildContexts, "3");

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

/// A mode in a state that its recording does not show, and what it takes to show it.
struct PreparedState {
    const char* label;
    const char* recording;
    /// The page's scene, when it is not the recording's own.
    const char* scene = nullptr;
    std::vector<AnswerChange> changes{};
    /// A request whose answer is withheld from the opening: the state before it is answered.
    const char* withheld = nullptr;
    /// Answers that the recording lacks and the state's panels ask, by path.
    std::vector<std::pair<const char*, const char*>> served{};
    /// What the room says to a request that the recording has no answer for, as
    /// `RecordedPlay::SayOnRelay` takes it.
    std::vector<std::pair<const char*, const char*>> said{};
};

/// Every prepared state, for each walk to give what it shows.
inline const std::vector<PreparedState>& PreparedStates()
{
    static const std::vector<PreparedState> states = [] {
        const std::vector<AnswerChange> guildRear =
            Rear({"/gvg/initialize_fact_v2", "/gvg/refresh_fact_v2"});
        std::vector<AnswerChange> guildRearSiege = guildRear;
        guildRearSiege.insert(guildRearSiege.end(), kGuildSiege.begin(), kGuildSiege.end());
        return std::vector<PreparedState>{
            {"guild_fallen", "guild", nullptr, Fallen(kGuildContexts)},
            {"guild_siege", "guild", nullptr, kGuildSiege},
            {"guild_dead", "guild", nullptr, kGuildDead},
            // In real time the contexts come from the room, and from the refreshes while it is
            // silent.
            {"realtime_fallen", "realtime", nullptr, Fallen(kGuildContexts)},
            {"realtime_siege", "realtime", nullptr, kGuildSiege},
            {"realtime_dead", "realtime", nullptr, kGuildDead},
            // The battle shows before its room opens, which waits for the boot's refresh.
            {.label = "realtime_before_the_room",
             .recording = "realtime",
             .withheld = "/gvg/refresh_fact_v2"},
            {"raid_fallen", "raid", nullptr, Fallen({"/gvc/refresh_fact"})},
            {"guild_rear", "guild", nullptr, guildRear},
            {"guild_rear_siege", "guild", nullptr, guildRearSiege},
            {"raid_rear", "raid", nullptr, Rear({"/gvc/initialize_fact", "/gvc/refresh_fact"})},
            {"duel_rear", "duel", nullptr, Rear({"/pvp/refresh_fact"})},
            {"duel_siege",
             "duel",
             nullptr,
             {{"/pvp/refresh_fact", "/afterContext/siege/siege_mode", "2"}}},
            {"guild_before", "guild", nullptr, kGuildBefore},
            {"raid_before", "raid", nullptr, kRaidBefore},
            {"raid_spent", "raid", nullptr, Spent({"/gvc/initialize_fact", "/gvc/refresh_fact"})},
            {"duel_spent", "duel", nullptr, Spent({"/pvp/refresh_fact"})},
            {"solo_spent", "solo", nullptr, Spent({"/solo/refresh_fact"})},
            // The player's gauge is full, and a joint attack may begin, with its choice of cards.
            {.label = "campaign_gauge",
             .recording = "campaign",
             .changes = {{"usolo_api/initialize_fact", "/message/payload/members/0/uattack_gage",
                          "100"}},
             .served = {{"/usolo_api/uattack_info", kJointCardInfo}}},
            {"solo_fallen", "solo", nullptr, Fallen({"/solo/refresh_fact"})},
            {.label = "campaign_fallen",
             .recording = "campaign",
             .changes = kCampaignFallen,
             .said = {{kContinueRequest, kContinueOffer}}},
            {"duel_call",
             "duel",
             nullptr,
             {{"/pvp/refresh_fact", "/afterContext/notification", "true"}}},
        };
    }();
    return states;
}
