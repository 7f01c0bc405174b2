/*
 * Loads the table of loop points at the first lookup and answers later ones from memory, until
 * Reset drops the table.
 */
#include "foundation/sound/SoundAttribute.h"

#include "engine/core/Services.h"
#include "foundation/sound/SoundTable.h"

#include <cmath>
#include <map>

namespace Lumbra {
namespace {

using Attributes = std::map<std::string, SoundAttributeItem, std::less<>>;

// No value means not read yet. A table without usable entries leaves an empty map instead, so the
// file is not read again at every lookup.
struct AttributeState {
    std::optional<Attributes> soundAttributes;
};

// Each number falls back by itself: an offset of 2 beside a truncate of NaN gives 2 s and the
// default 0.15 s.
Seconds SecondsOr(double number, Seconds fallback)
{
    return std::isnan(number) ? fallback : Seconds(number);
}

Attributes ReadAttributes()
{
    Attributes attributes;
    for (const auto& [name, value] : ReadSoundTable("client_files/json/sound_attribute.json")) {
        if (const JsonObject item = value.AsObject(); item && !name.empty()) {
            attributes[name] = {
                SecondsOr(item.GetNumber("offset"), SoundAttributeItem::Default.offset),
                SecondsOr(item.GetNumber("truncate"), SoundAttributeItem::Default.truncate)};
        }
    }
    return attributes;
}

} // namespace

SoundAttributeItem SoundAttribute::FindItem(std::string_view name)
{
    std::optional<Attributes>& attributes = Service<AttributeState>().soundAttributes;
    if (!attributes) {
        attributes = ReadAttributes();
    }
    // The map's std::less<> lets it search by string_view without building a string.
    const auto found = attributes->find(name);
    return found == attributes->end() ? SoundAttributeItem::Default : found->second;
}

void SoundAttribute::Reset()
{
    Service<AttributeState>().soundAttributes.reset();
}

} // namespace Lumbra
