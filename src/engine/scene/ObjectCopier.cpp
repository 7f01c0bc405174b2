/*
 * Copies a tree in two passes: the first gives the originals their twins, the second clones
 * objects and components while those twins are in place.
 */
#include "engine/scene/ObjectCopier.h"

#include "engine/core/TypeName.h"

inline namespace Engine {

std::unique_ptr<Object> ObjectCopier::Copy(const Object& original)
{
    // Must live until CopyTree is done, as its destructor takes the twins away, also when a throw
    // cuts the work short.
    ObjectCopier copier;
    copier.GiveTwins(original);
    return CopyTree(original);
}

ObjectCopier::~ObjectCopier()
{
    for (Detail::Life* life : twinned_) {
        std::exchange(life->twin, nullptr)->Release();
    }
}

void ObjectCopier::GiveTwins(const Object& original)
{
    GiveTwin(original);
    for (const auto& owned : original.components_) {
        const Component& component = *owned;
        // Checked in the first pass, so a tree with a component that cannot be cloned fails before
        // any object of the copy exists.
        if (!component.clone_) {
            throw std::logic_error("cannot copy " + original.Name() + ": its " +
                                   TypeName(typeid(component)) + " is not kCopyable");
        }
        GiveTwin(component);
    }
    for (const auto& child : original.children_) {
        GiveTwins(*child);
    }
}

void ObjectCopier::GiveTwin(const Tracked& target)
{
    target.life_->twin = new Detail::Life;
    twinned_.push_back(target.life_);
}

std::unique_ptr<Object> ObjectCopier::CopyTree(const Object& original)
{
    std::unique_ptr<Object> copy(new Object(original));
    // Components are adopted in the original's order, before the children.
    for (const auto& component : original.components_) {
        copy->Adopt(component->clone_(*component), component->clone_);
    }
    for (const auto& child : original.children_) {
        copy->Adopt(CopyTree(*child));
    }
    return copy;
}

} // namespace Engine
