#pragma once

#include <functional>
#include <string>
#include <string_view>

inline namespace Engine {

/// The scheme of page messages, as in `lumbra:playSound?se=4`.
inline constexpr std::string_view kPageMessageScheme = "lumbra";

/// The one browser that can cover the scene. Scenes use it through the `WebView` component.
class WebViewPort {
public:
    /// What the browser reports, in the order in which it happened. These may be called at any
    /// time, also from inside an operation below.
    struct Listener {
        /// The page sent a URL of the message scheme or of an added one.
        std::function<void(std::string url)> onMessage;
        /// A page begins to load: by `Load`, by the page's own doing or by a redirect.
        std::function<void(std::string url)> onLoadBegin;
        std::function<void(bool succeeded)> onLoadComplete;
        std::function<void(std::string result)> onScriptFinished;
    };

    virtual ~WebViewPort() = default;

    /// Starts with a blank, hidden page and no added schemes.
    virtual void Open(Listener listener) = 0;
    /// Ends the page and all reports. Cookies stay.
    virtual void Close() = 0;

    virtual void Load(const std::string& url) = 0;
    virtual void LoadHtml(const std::string& html, const std::string& baseUrl) = 0;
    virtual void Stop() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void Evaluate(const std::string& script) = 0;
    /// Turns navigations to this scheme into messages.
    virtual void AddUrlScheme(const std::string& scheme) = 0;

    /// Sets a cookie for the host of `url` alone; every later load sends it. Needs no open page.
    virtual void SetCookie(const std::string& url, const std::string& name,
                           const std::string& value) = 0;
    /// Takes away the sign that shows while a page loads. Needs no open page.
    virtual void HideLoadingIndicator() = 0;
};

} // namespace Engine
