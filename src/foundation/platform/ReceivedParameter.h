#pragma once

#include "engine/data/Text.h"

namespace Lumbra {

/// The arguments with which a page opened the scene, kept in the scene-shared data.
///
///     const auto parameters = ReceivedParameter::Take();
///     battleId = parameters.GetInt("usolo_battle_data_id");
class ReceivedParameter {
public:
    /// Leaves the arguments for the next scene, in place of any earlier ones, in their order. A
    /// repeated name keeps its first place and takes the later value.
    static void Store(const TextPairs& arguments);
    /// Tests false, and reads as empty, when nothing is stored.
    static ReceivedParameter Find();
    /// Like Find, and the stored record goes when the frame ends.
    static ReceivedParameter Take();
    /// Takes one argument out of the stored record, and leaves the others in it.
    static std::string Withdraw(std::string_view key, std::string_view fallback);

    explicit operator bool() const { return isPresent; }
    bool Has(std::string_view key) const;
    std::string Get(std::string_view key, std::string_view fallback = {}) const;
    /// Every argument, in the order in which the page sent them: the servers read some queries
    /// in that order.
    TextPairs Pairs() const { return arguments; }
    /// `fallback` also for a value that is not an integer.
    int GetInt(std::string_view key, int fallback = 0) const;

private:
    TextPairs arguments;
    bool isPresent = false;
};

} // namespace Lumbra
