#pragma once

#include "engine/ports/WebViewPort.h"

#include <QStringList>
#include <QWebEnginePage>

/// A browser page that reports its navigations and its messages to the app.
///
/// A page sends a message by navigating to it or by `window.lumbraHost.post(url)`. A browser keeps
/// only the last of several navigations begun together, so messages leave over the console, which
/// is ordered and loses nothing.
class WebPage : public QWebEnginePage {
public:
    WebPage(QWebEngineProfile& profile, WebViewPort::Listener listener, QObject* parent);

    void AddUrlScheme(const QString& scheme) { schemes_ << scheme.toLower(); }
    void LoadHtml(const QString& html, const QUrl& baseUrl);
    void Evaluate(const QString& script);
    /// Ends all reports; a page that is being deleted still answers its open scripts.
    void Silence() { silent_ = true; }

    /// Called once each page can take input and has drawn its first picture.
    std::function<void()> onPainted;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& text,
                                  int line, const QString& source) override;

private:
    bool IsMessage(const QString& url) const;
    void OnLoadingChanged(const QWebEngineLoadingInfo& info);

    template <class Value>
    void Report(const std::function<void(Value)>& callback, Value value) const
    {
        if (!silent_) {
            callback(std::move(value));
        }
    }

    WebViewPort::Listener listener_;
    QStringList schemes_;
    QUrl htmlBaseUrl_;
    bool silent_ = false;
};
