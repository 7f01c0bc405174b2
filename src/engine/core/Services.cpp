/*
 * Keeps one slot table for the single live Services object. Each type gets a slot number on first
 * use, and that number indexes the table in later Services objects too.
 */
#include "engine/core/Services.h"

#include "engine/core/TypeName.h"

#include <stdexcept>

inline namespace Engine {

namespace {

Services* current = nullptr;

} // namespace

Services::Services()
{
    if (current) {
        throw std::logic_error("only one World can exist at a time");
    }
    current = this;
}

Services::~Services()
{
    while (!owned_.empty()) {
        OwnedService last = std::move(owned_.back());
        owned_.pop_back();
        // The slot still points to the service while its destructor runs. Clearing it afterwards
        // makes later lookups find null; a service made meanwhile joins owned_ and is destroyed by
        // this loop.
        last.value.reset();
        slots_[last.slot] = nullptr;
    }
    current = nullptr;
}

Services& Services::Current()
{
    if (!current) {
        throw std::logic_error("there is no World");
    }
    return *current;
}

bool Services::Exists()
{
    return current != nullptr;
}

void Services::ThrowMissing(const std::type_info& port)
{
    throw std::logic_error("the World was given no " + TypeName(port));
}

std::size_t Services::NewSlot()
{
    static std::size_t count = 0;
    return count++;
}

void Services::Store(std::size_t slot, void* value)
{
    if (slot >= slots_.size()) {
        slots_.resize(slot + 1);
    }
    slots_[slot] = value;
}

} // namespace Engine
