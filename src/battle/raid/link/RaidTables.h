/*
 * Names the raid's downloaded JSON tables and reads one from the persistent data folder, opening
 * and parsing the file again at each call.
 */
#pragma once

#include "engine/data/Json.h"
#include "foundation/content/FileManager.h"

/// The raid's downloaded tables.
namespace RaidTables {

inline constexpr char ENEMY_PLACEMENT_JSON[] = "/client_files/json/gvc_enemy_placement.json";
inline constexpr char ENEMY_SE_RELATIONSHIP_JSON[] =
    "/client_files/json/gvc_enemy_se_relationship.json";
inline constexpr char ENEMY_SE_SETTING_JSON[] = "/client_files/json/gvc_enemy_se_setting.json";
inline constexpr char TEXT_JSON[] = "/client_files/json/gvc_textdata.json";

/// Missing if the file is missing or malformed.
inline JsonObject Read(std::string_view path)
{
    using Orvell::FileManager::FileManager;
    const Result<std::string> text =
        FileManager::ReadBinary(FileManager::GetPersistentDataPath(path));
    // A failed read gives a default object, so a caller tests the result for truth, as Restyle
    // does.
    return text ? JsonObject::Parse(*text) : JsonObject();
}

} // namespace RaidTables
