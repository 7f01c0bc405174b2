/*
 * Flattens the sections of the first object in a downloaded JSON array into one list. Duplicate
 * keys are kept, so a caller that copies the list into a map lets the later section win.
 */
#include "foundation/sound/SoundTable.h"

#include "foundation/content/FileManager.h"

namespace Lumbra {

std::vector<JsonMember> ReadSoundTable(std::string_view path)
{
    using Orvell::FileManager::FileManager;
    const auto text = FileManager::ReadBinary(FileManager::GetPersistentDataPath(path));
    const JsonObject table = JsonArray::Parse(text.ValueOr(""))[0].AsObject();

    std::vector<JsonMember> entries;
    for (const char* kind : {"bgm", "se", "voice"}) {
        const JsonObject section = table.GetObject(kind);
        entries.insert(entries.end(), section.begin(), section.end());
    }
    return entries;
}

} // namespace Lumbra
