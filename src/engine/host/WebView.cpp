#include "engine/host/WebView.h"

#include "engine/ports/WebViewPort.h"
#include "engine/scene/World.h"

inline namespace Engine {
namespace {

/// Which view has the browser.
struct BrowserUser {
    const WebView* view = nullptr;
};

/// Turns a report of the browser into a call in the next arrival phase, if `owner` lives then.
template <class Callback>
auto Posted(Owner owner, Callback callback)
{
    return [call = Owned(std::move(owner), std::move(callback))](auto value) {
        World::Current().Post([call, value = std::move(value)] { call(value); });
    };
}

} // namespace

template <class Method, class... Args>
void WebView::Ask(Method method, const Args&... arguments)
{
    if (Service<BrowserUser>().view == this) {
        (Port<WebViewPort>().*method)(arguments...);
    }
}

void WebView::OnCreate()
{
    Service<BrowserUser>().view = this;
    Port<WebViewPort>().Open({
        .onMessage = Posted(
            this,
            [this](const std::string& url) { messageReceived.Raise(PageMessage::Parse(url)); }),
        .onLoadBegin = Posted(this,
                              [this](const std::string& url) {
                                  url_ = url;
                                  loadBegan.Raise(url);
                              }),
        .onLoadComplete = Posted(this, [this](bool succeeded) { loadCompleted.Raise(succeeded); }),
        .onScriptFinished =
            Posted(this, [this](const std::string& result) { scriptFinished.Raise(result); }),
    });
}

void WebView::OnEnable()
{
    SetShown(wanted_, true);
}

void WebView::OnDisable()
{
    SetShown(wanted_, false);
}

void WebView::OnDestroy()
{
    if (auto& user = Service<BrowserUser>(); user.view == this) {
        user.view = nullptr;
        Port<WebViewPort>().Close();
    }
}

void WebView::Load(const std::string& url)
{
    url_ = url;
    Ask(&WebViewPort::Load, url);
}

void WebView::LoadHtml(const std::string& html, const std::string& baseUrl)
{
    url_ = baseUrl;
    Ask(&WebViewPort::LoadHtml, html, baseUrl);
}

void WebView::Stop()
{
    Ask(&WebViewPort::Stop);
}

void WebView::Show()
{
    SetShown(true, enabled_);
}

void WebView::Hide()
{
    SetShown(false, enabled_);
}

void WebView::Evaluate(const std::string& script)
{
    Ask(&WebViewPort::Evaluate, script);
}

void WebView::AddUrlScheme(const std::string& scheme)
{
    Ask(&WebViewPort::AddUrlScheme, scheme);
}

void WebView::SetShown(bool wanted, bool enabled)
{
    wanted_ = wanted;
    enabled_ = enabled;
    Ask(&WebViewPort::SetVisible, wanted && enabled);
}

} // namespace Engine
