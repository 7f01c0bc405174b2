#include "foundation/platform/DataStore.h"

#include "engine/core/Services.h"

namespace Lumbra {
namespace {

struct Database {
    DataStore::Table table;
};

} // namespace

DataStore::Table& DataStore::GetDB()
{
    return Service<Database>().table;
}

std::any DataStore::Get(const std::string& key)
{
    const auto entry = GetDB().find(key);
    return entry != GetDB().end() ? entry->second : std::any();
}

} // namespace Lumbra
