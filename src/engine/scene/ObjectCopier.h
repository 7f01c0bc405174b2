#pragma once

#include "engine/scene/Object.h"

inline namespace Engine {

/// Copies a tree of objects so that the handles within it lead into the copy. Every target in the
/// tree is given a twin life first; for as long as that lasts, a copied Ref takes the twin.
class ObjectCopier {
public:
    /// The copy has no parent and has run no hook.
    static std::unique_ptr<Object> Copy(const Object& original);

private:
    ObjectCopier() = default;
    ~ObjectCopier();

    void GiveTwins(const Object& original);
    void GiveTwin(const Tracked& target);
    static std::unique_ptr<Object> CopyTree(const Object& original);

    std::vector<Detail::Life*> twinned_;
};

} // namespace Engine
