#include "foundation/platform/ReceivedParameter.h"

#include "foundation/platform/PersistentDataManager.h"

namespace Lumbra {
namespace {

constexpr char kRecordName[] = "ReceivedParameter";

} // namespace

void ReceivedParameter::Store(const TextPairs& arguments)
{
    ReceivedParameter record;
    record.arguments.insert(arguments.begin(), arguments.end());
    record.isPresent = true;
    PersistentDataManager::Instance().CreateData(kRecordName, std::move(record));
}

ReceivedParameter ReceivedParameter::Find()
{
    return PersistentDataManager::Instance()
        .FindData<ReceivedParameter>(kRecordName)
        .value_or(ReceivedParameter());
}

ReceivedParameter ReceivedParameter::Take()
{
    PersistentDataManager::Instance().Destroy(kRecordName);
    return Find();
}

std::string ReceivedParameter::Withdraw(std::string_view key, std::string_view fallback)
{
    ReceivedParameter record = Find();
    std::string value = record.Get(key, fallback);
    if (record.arguments.erase(std::string(key)) > 0) {
        Store(record.Pairs());
    }
    return value;
}

std::string ReceivedParameter::Get(std::string_view key, std::string_view fallback) const
{
    const auto argument = arguments.find(key);
    return argument != arguments.end() ? argument->second : std::string(fallback);
}

int ReceivedParameter::GetInt(std::string_view key, int fallback) const
{
    return ParseInt(Get(key)).value_or(fallback);
}

} // namespace Lumbra
