#include "foundation/platform/ReceivedParameter.h"

#include "foundation/platform/PersistentDataManager.h"

#include <algorithm>

namespace Lumbra {
namespace {

constexpr char kRecordName[] = "ReceivedParameter";

template <typename Pairs>
auto FindKey(Pairs& pairs, std::string_view key)
{
    return std::ranges::find(pairs, key, &TextPairs::value_type::first);
}

} // namespace

void ReceivedParameter::Store(const TextPairs& arguments)
{
    ReceivedParameter record;
    for (const auto& [key, value] : arguments) {
        if (const auto earlier = FindKey(record.arguments, key);
            earlier != record.arguments.end()) {
            earlier->second = value;
        } else {
            record.arguments.emplace_back(key, value);
        }
    }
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
    if (std::erase_if(record.arguments, [key](const auto& pair) { return pair.first == key; }) >
        0) {
        Store(record.Pairs());
    }
    return value;
}

std::string ReceivedParameter::Get(std::string_view key, std::string_view fallback) const
{
    const auto argument = FindKey(arguments, key);
    return argument != arguments.end() ? argument->second : std::string(fallback);
}

bool ReceivedParameter::Has(std::string_view key) const
{
    return FindKey(arguments, key) != arguments.end();
}

int ReceivedParameter::GetInt(std::string_view key, int fallback) const
{
    return ParseInt(Get(key)).value_or(fallback);
}

} // namespace Lumbra
