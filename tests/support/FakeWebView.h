#pragma once

#include "engine/ports/WebViewPort.h"

#include <map>
#include <vector>

/// A browser that records what is asked of it, and whose page the test plays.
class FakeWebView : public WebViewPort {
public:
    struct Cookie {
        std::string url;
        std::string value;
    };

    bool isOpen = false;
    bool visible = false;
    /// Every URL given to `Load`, and the base URL of every `LoadHtml`, over all pages.
    std::vector<std::string> loads;
    /// The text of the last load if that was a `LoadHtml`, else empty.
    std::string html;
    std::vector<std::string> scripts;
    std::vector<std::string> schemes;
    std::map<std::string, Cookie> cookies;
    int stops = 0;
    int indicatorHides = 0;

    /// The page sends a command, such as "playSound?se=4". The game hears in the next frame.
    void Send(const std::string& command)
    {
        SendUrl(std::string(kPageMessageScheme) + ":" + command);
    }
    void SendUrl(const std::string& url) { listener_.onMessage(url); }
    /// The page goes elsewhere, or is redirected.
    void Navigate(const std::string& url) { listener_.onLoadBegin(url); }
    void FinishLoad(bool succeeded = true) { listener_.onLoadComplete(succeeded); }

    void Open(Listener listener) override
    {
        Close();
        listener_ = std::move(listener);
        isOpen = true;
    }
    void Close() override
    {
        listener_ = {};
        schemes.clear();
        isOpen = false;
        visible = false;
    }
    void Load(const std::string& url) override { LoadHtml("", url); }
    void LoadHtml(const std::string& text, const std::string& baseUrl) override
    {
        html = text;
        loads.push_back(baseUrl);
        Navigate(baseUrl);
    }
    void Stop() override { ++stops; }
    void SetVisible(bool shown) override { visible = shown; }
    void Evaluate(const std::string& script) override
    {
        scripts.push_back(script);
        listener_.onScriptFinished("");
    }
    void AddUrlScheme(const std::string& scheme) override { schemes.push_back(scheme); }
    void SetCookie(const std::string& url, const std::string& name,
                   const std::string& value) override
    {
        cookies[name] = {url, value};
    }
    void HideLoadingIndicator() override { ++indicatorHides; }

private:
    Listener listener_;
};
