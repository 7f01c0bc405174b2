#pragma once

#include "engine/data/MessagePack.h"
#include "foundation/content/FileManager.h"

/// Keeps records as MessagePack files in the files folder, for developers' tools.
namespace Orvell::DebugUtilities::LocalStorageManager {

inline Result<> Save(std::string_view file, const JsonValue& record)
{
    using FileManager::FileManager;
    return FileManager::WriteBinary(FileManager::GetPersistentDataPath(file),
                                    MessagePack::Pack(record));
}

/// Null when the file is missing; a failure when it is damaged.
inline Result<JsonValue> Load(std::string_view file)
{
    using FileManager::FileManager;
    const Result<std::string> bytes =
        FileManager::ReadBinary(FileManager::GetPersistentDataPath(file));
    return bytes ? MessagePack::Unpack(*bytes) : JsonValue();
}

} // namespace Orvell::DebugUtilities::LocalStorageManager
