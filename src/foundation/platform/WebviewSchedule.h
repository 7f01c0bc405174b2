#pragma once

#include <optional>
#include <string>

namespace Lumbra {

/// A page given as its source.
struct WebviewVisitSceduleHtml {
    std::string Html;
    /// What the page's relative links are resolved against.
    std::string BaseUrl;
};

/// What the web-view scene opens at its next start: `Service<WebviewSchedule>()`.
/// Each start uses up one of the two, the URL first; with neither it opens the top page.
struct WebviewSchedule {
    std::optional<std::string> visitSceduleUrl;
    std::optional<WebviewVisitSceduleHtml> visitSceduleHtml;
};

/// Ends the current scene with the frame and opens the URL in the web view.
/// The navigation history stays as it is.
void OpenWebview(std::string url);
void OpenWebview(WebviewVisitSceduleHtml page);

} // namespace Lumbra
