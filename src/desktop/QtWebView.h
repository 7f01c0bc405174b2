#pragma once

#include "engine/ports/WebViewPort.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QLabel;
class QWebEngineLoadingInfo;
class QWebEngineProfile;
class QWebEngineView;
class SheetStack;
class WebPage;

/// The web view on Qt WebEngine. It keeps nothing on disk, and starts the browser at first use.
class QtWebView : public QObject, public WebViewPort {
public:
    /// Must run before the application object is made.
    static void Prepare(const std::string& outsideUrlScheme);

    explicit QtWebView(SheetStack& stack);
    ~QtWebView() override;

    void Open(Listener listener) override;
    void Close() override;
    void Load(const std::string& url) override;
    void LoadHtml(const std::string& html, const std::string& baseUrl) override;
    void Stop() override;
    void SetVisible(bool visible) override;
    void Evaluate(const std::string& script) override;
    void AddUrlScheme(const std::string& scheme) override;
    void SetCookie(const std::string& url, const std::string& name,
                   const std::string& value) override;
    void HideLoadingIndicator() override;

    /// Null while no page is open.
    WebPage* Page() const { return page_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWebEngineProfile& Profile();
    /// Until a new view's first page has drawn itself, the scene that it replaces stays in view
    /// rather than the view's bare ground.
    void DrawCurtain();
    void LiftCurtain();
    void OnLoadingChanged(const QWebEngineLoadingInfo& info);
    void OfferRetry(const QUrl& url);

    SheetStack& stack_;
    std::unique_ptr<QWebEngineProfile> profile_;
    std::unique_ptr<QWebEngineView> view_;
    WebPage* page_ = nullptr;
    QWidget* loadingBar_ = nullptr;
    QPointer<QLabel> curtain_;
};
