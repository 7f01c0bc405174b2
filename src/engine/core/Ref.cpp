/*
 * Ends a target's life for its handles and gives copies a life of their own.
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

inline namespace Engine {

void Detail::ThrowDeadReference(const std::type_info& pointerType, bool wasSet)
{
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw DeadReference(wasSet ? "used a destroyed " + name : "used an empty handle to " + name);
}

Tracked::Tracked(const Tracked& original)
    : life_(original.life_->twin ? original.life_->Share() : new Detail::Life)
{
    life_->target = this;
}

Tracked::~Tracked()
{
    // Must precede Release, which may delete the life; remaining handles then find a null target.
    Expire();
    life_->Release();
}

} // namespace Engine
