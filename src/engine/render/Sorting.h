#pragma once

#include <compare>

inline namespace Engine {

/// The coarse order of drawing, from back to front.
enum class SortingLayer { Background, Default, Effects, Interface, Overlay };

/// A place in the one order that sprites and widgets share; greater is in front.
struct SortKey {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    /// Where the sorting group, or the drawable that has none, comes in the tree.
    int treeIndex = 0;
    int orderInGroup = 0;
    /// Where the drawable itself comes in the tree.
    int sequence = 0;

    auto operator<=>(const SortKey&) const = default;
};

} // namespace Engine
