/*
 * Connects a browser page to the app's listener. A script injected into each document writes
 * messages and a sign of the first drawing to the console, where javaScriptConsoleMessage picks
 * them out by their marks. Navigations to a message scheme are refused and reported as messages,
 * while others are reported as loads. Every report to the listener passes through Report, which is
 * mute after Silence.
 */
#include "desktop/WebPage.h"

#include "desktop/Palette.h"
#include "engine/core/Log.h"

#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {

// The closing space is part of the mark, so the URL begins right after it.
constexpr QLatin1String kMessageMark("lumbra-message ");
constexpr QLatin1String kPaintedMark("lumbra-painted");

// A frame callback runs before its picture is drawn, and the picture reaches the window some
// frames after that; a page counts as drawn some frames after it can take input, without waiting
// for pictures that may be slow to come or never come.
constexpr auto kBridge = R"((() => {
  const write = console.debug.bind(console);
  const post = (url) => write('%1' + url);
  window.lumbraHost = Object.freeze({ post });
  const after = (frames, then) => requestAnimationFrame(() => (frames > 1 ? after(frames - 1, then) : then()));
  window.addEventListener('DOMContentLoaded', () => after(6, () => write('%2')), { once: true });
  window.navigation?.addEventListener('navigate', (event) => {
    if (event.cancelable && !/^(https?|about|blob|data):/.test(event.destination.url)) {
      event.preventDefault();
      post(event.destination.url);
    }
  });
})();)";

QString MessageScheme()
{
    return QString::fromUtf8(kPageMessageScheme.data(), kPageMessageScheme.size());
}

// The script also cancels navigations to schemes other than those of web, about, blob and data
// URLs, and posts their addresses instead, so that several in a row all arrive.
QWebEngineScript BridgeScript()
{
    QWebEngineScript script;
    script.setSourceCode(QString(kBridge).arg(kMessageMark, kPaintedMark));
    // Runs before the page's own scripts and in their world, so that they find window.lumbraHost
    // from the start.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    return script;
}

} // namespace

WebPage::WebPage(QWebEngineProfile& profile, WebViewPort::Listener listener, QObject* parent)
    : QWebEnginePage(&profile, parent), listener_(std::move(listener)), schemes_{MessageScheme()}
{
    setBackgroundColor(Palette::kInk);
    scripts().insert(BridgeScript());
    // A failed load brings up no error page of the browser's own.
    settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // A navigation doesn't take the keyboard by itself; the sheet stack decides who has it.
    settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    connect(this, &QWebEnginePage::loadingChanged, this, &WebPage::OnLoadingChanged);
}

void WebPage::LoadHtml(const QString& html, const QUrl& baseUrl)
{
    // Set before setHtml, whose navigation to a data URL is looked up under this address.
    htmlBaseUrl_ = baseUrl;
    setHtml(html, baseUrl);
}

void WebPage::Evaluate(const QString& script)
{
    // The answer comes later, through the event loop. A result with no text form, such as
    // undefined or an object, is reported as an empty string.
    runJavaScript(script, [this](const QVariant& result) {
        Report(listener_.onScriptFinished, result.toString().toStdString());
    });
}

bool WebPage::IsMessage(const QString& url) const
{
    // The part before the first colon is compared: "App:go" matches the scheme "app".
    return schemes_.contains(url.section(':', 0, 0), Qt::CaseInsensitive);
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    // Given HTML travels as a data URL, but stands for its base URL.
    const QString text = (url.scheme() == "data" ? htmlBaseUrl_ : url).toString(QUrl::FullyEncoded);
    // Messages count from any frame, but only the main frame's navigations are reported as the
    // beginning of a load.
    if (IsMessage(text)) {
        Report(listener_.onMessage, text.toStdString());
        return false;
    }
    if (isMainFrame) {
        Report(listener_.onLoadBegin, text.toStdString());
    }
    return true;
}

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& text,
                                       int line, const QString& source)
{
    if (text == kPaintedMark) {
        if (onPainted && !silent_) {
            onPainted();
        }
    } else if (text.startsWith(kMessageMark)) {
        // A marked text whose URL has no registered scheme is dropped.
        if (const QString url = text.sliced(kMessageMark.size()); IsMessage(url)) {
            Report(listener_.onMessage, url.toStdString());
        }
    } else if (level == ErrorMessageLevel && text.startsWith("Uncaught")) {
        Log::Error("Page script {}:{}: {}", QUrl(source).fileName().toStdString(), line,
                   text.toStdString());
    }
}

void WebPage::OnLoadingChanged(const QWebEngineLoadingInfo& info)
{
    // A load that succeeds, fails or is stopped counts as complete, with true only for success. A
    // refused message navigation may also end as a failed load and is left out.
    if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus &&
        !IsMessage(info.url().toString())) {
        Report(listener_.onLoadComplete,
               info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
    }
}
