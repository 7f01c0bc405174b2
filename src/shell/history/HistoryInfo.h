#pragma once

#include <string>
#include <variant>

namespace Lumbra {

/// A page to which the player can go back.
struct WebviewHistoryInfo {
    std::string Url;

    /// Opens the page, loading the web-view scene first if another one is showing.
    void Go() const;
    bool operator==(const WebviewHistoryInfo&) const = default;
};

/// A scene to which the player can go back.
struct SceneHistoryInfo {
    std::string SceneName;

    void Go() const;
    bool operator==(const SceneHistoryInfo&) const = default;
};

/// The place of a page that must not be opened again, such as one that spends something.
struct BlankHistoryInfo {
    void Go() const {}
    bool operator==(const BlankHistoryInfo&) const = default;
};

using HistoryInfo = std::variant<BlankHistoryInfo, WebviewHistoryInfo, SceneHistoryInfo>;

} // namespace Lumbra
