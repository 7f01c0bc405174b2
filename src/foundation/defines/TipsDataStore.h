#pragma once

#include <string>

namespace Lumbra {

/// The tips that the battles' loading screens show.
class TipsDataStore {
public:
    enum class ETipsTypes { Solo, Gvg, Pvp, Gvc };

    TipsDataStore() = delete;

    /// One of the kind's tips, at random. An unknown kind is logged and gives an empty text.
    static std::string GetTips(ETipsTypes kind);
};

} // namespace Lumbra
