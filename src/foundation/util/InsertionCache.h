#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>

namespace Lumbra {

/// A small cache that makes room by forgetting what it was given first, however often that is used.
template <class Value>
class InsertionCache {
public:
    explicit InsertionCache(int capacity) : capacity_(capacity) {}

    /// The newest value of that key; a default-made one if there is none.
    Value Find(std::string_view key) const
    {
        const auto found = std::ranges::find(entries_, key, &Entry::key);
        return found == entries_.end() ? Value() : found->value;
    }

    void Add(std::string key, Value value)
    {
        entries_.push_front({std::move(key), std::move(value)});
        if (Count() > capacity_) {
            entries_.pop_back();
        }
    }

    void Clear() { entries_.clear(); }
    int Count() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        std::string key;
        Value value;
    };

    int capacity_;
    std::deque<Entry> entries_;
};

} // namespace Lumbra
