#pragma once

#include <array>
#include <string>

namespace Lumbra {

/// The events that the reflector itself defines.
enum class PresetEventEmitTypes {
    DumpMessage,
    CauseError,
    RoomJoinResult,
    DisconnectMember,
    SetSharedStorage,
    GetSharedStorage,
    ReflectorResponseSetSharedStorage,
    /// A prefix: the storage key follows it.
    ReflectorResponseOnChange_,
};

/// The event's name on the wire.
inline std::string RegisterEventName(PresetEventEmitTypes type)
{
    constexpr std::array kNames{
        "dump_message",
        "cause_error",
        "response:room_join_result",
        "disconnect_member",
        "set_shared_storage_in_room",
        "get_shared_storage_in_room",
        "reflector_response:set_shared_storage_in_room",
        "reflector_response:on_change_",
    };
    return kNames.at(static_cast<std::size_t>(type));
}

} // namespace Lumbra
