/*
 * Shows one browser view at a time as a sheet of the stack, with a loading bar and a curtain that
 * hides it until its page has drawn. Open builds view, page, bar and curtain, and must come before
 * the calls that use the page or the view directly. Close takes them down again, while the profile
 * with its cookies lives on for the next view. Load events from the page drive the bar, lift the
 * curtain on failure, return the keyboard to the top sheet and offer a retry.
 */
#include "desktop/QtWebView.h"

#include "desktop/Palette.h"
#include "desktop/SheetStack.h"
#include "desktop/WebPage.h"
#include "engine/ports/AlertPort.h"
#include "engine/scene/World.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QNetworkCookie>
#include <QTimer>
#include <QWebEngineCookieStore>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineUrlScheme>
#include <QWebEngineView>

#include <unistd.h>

namespace {

constexpr int kLoadingBarHeight = 3;
/// A page that takes longer shows its ground and the loading bar.
constexpr auto kLongestCurtain = std::chrono::milliseconds(1500);

// The bar starts with no width and belongs to the view, which deletes it.
QWidget* MakeLoadingBar(QWidget& view)
{
    auto* bar = new QWidget(&view);
    bar->setStyleSheet("background: " + Palette::kGold.name());
    bar->resize(0, kLoadingBarHeight);
    return bar;
}

// WebEngine accepts custom schemes only before the application object exists. Path syntax means
// that no host is expected after the colon.
void RegisterScheme(std::string_view name)
{
    QWebEngineUrlScheme scheme(QByteArray(name.data(), qsizetype(name.size())));
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    QWebEngineUrlScheme::registerScheme(scheme);
}

// Tells failures of connection, HTTP or name lookup from others, such as a certificate error, for
// which no retry is offered.
bool IsUnreachable(const QWebEngineLoadingInfo& info)
{
    using Info = QWebEngineLoadingInfo;
    return info.status() == Info::LoadFailedStatus &&
           (info.errorDomain() == Info::ConnectionErrorDomain ||
            info.errorDomain() == Info::HttpErrorDomain ||
            info.errorDomain() == Info::DnsErrorDomain);
}

} // namespace

void QtWebView::Prepare(const std::string& outsideUrlScheme)
{
    RegisterScheme(kPageMessageScheme);
    RegisterScheme(outsideUrlScheme);
    // WebEngine needs shared contexts to compose its pages with other OpenGL widgets, and the
    // attribute has to be set before the application object is made.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    if (geteuid() == 0) {
        // The browser refuses to start as root with its sandbox on.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}

QtWebView::QtWebView(SheetStack& stack) : stack_(stack) {}

QtWebView::~QtWebView()
{
    QtWebView::Close();
}

QWebEngineProfile& QtWebView::Profile()
{
    // Made without a name, the profile keeps its data in memory only. SetCookie may be what
    // creates it, before any page is open.
    if (!profile_) {
        profile_ = std::make_unique<QWebEngineProfile>();
    }
    return *profile_;
}

void QtWebView::Open(Listener listener)
{
    Close();
    view_ = std::make_unique<QWebEngineView>();
    // The view owns the page, so page_ is only borrowed and is valid just as long as view_.
    page_ = new WebPage(Profile(), std::move(listener), view_.get());
    view_->setPage(page_);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setAcceptDrops(false);
    stack_.Place(*view_, SheetStack::Level::Page);
    // An explicit hide keeps the view hidden even when its parent is shown later; SetVisible
    // brings it up.
    view_->hide();
    loadingBar_ = MakeLoadingBar(*view_);
    connect(page_, &QWebEnginePage::loadProgress, loadingBar_, [this](int percent) {
        // At 50 percent a view 400 wide gets a bar of 200. It is raised each time because the
        // widget that draws the page may have come on top since.
        loadingBar_->resize(view_->width() * percent / 100, kLoadingBarHeight);
        loadingBar_->raise();
    });
    connect(page_, &QWebEnginePage::loadingChanged, this, &QtWebView::OnLoadingChanged);
    // Comes last, since it needs the view, the page and the bar.
    DrawCurtain();
}

void QtWebView::DrawCurtain()
{
    const QPixmap scene = stack_.Picture(SheetStack::Level::Scene);
    // Without a visible scene there is nothing to show in place of the page, so no curtain is
    // made.
    if (scene.isNull()) {
        return;
    }
    curtain_ = new QLabel(view_.get());
    curtain_->setPixmap(scene);
    curtain_->setScaledContents(true);
    curtain_->resize(view_->size());
    loadingBar_->raise();
    view_->installEventFilter(this);
    page_->onPainted = [this] { LiftCurtain(); };
    // The timer is bound to this curtain and goes with it, so it can't lift the curtain of a later
    // view.
    QTimer::singleShot(kLongestCurtain, curtain_, [this] { LiftCurtain(); });
}

void QtWebView::LiftCurtain()
{
    if (curtain_) {
        // Deletion waits for the event loop, because this may run inside the curtain's own timer
        // callback. Clearing the pointer at once makes further calls do nothing, such as the one
        // for each later page that draws.
        curtain_->deleteLater();
        curtain_ = nullptr;
    }
}

bool QtWebView::eventFilter(QObject* watched, QEvent* event)
{
    if (!curtain_ || watched != view_.get()) {
        return false;
    }
    if (event->type() == QEvent::Resize) {
        curtain_->resize(view_->size());
    } else if (event->type() == QEvent::ChildAdded || event->type() == QEvent::LayoutRequest) {
        // The widget that draws the page is made once it loads, on top of the others.
        curtain_->raise();
        loadingBar_->raise();
    }
    return false;
}

void QtWebView::Close()
{
    if (view_) {
        // Reports and signals are cut off before anything is deleted, so that a dying page can't
        // call back into a half-closed view.
        page_->Silence();
        page_->disconnect(this);
        page_->disconnect(loadingBar_);
        page_ = nullptr;
        // Hiding sends the event on which the stack gives the keyboard to the next sheet.
        view_->hide();
        view_.reset();
    }
}

void QtWebView::Load(const std::string& url)
{
    page_->load(QUrl(QString::fromStdString(url)));
}

void QtWebView::LoadHtml(const std::string& html, const std::string& baseUrl)
{
    page_->LoadHtml(QString::fromStdString(html), QUrl(QString::fromStdString(baseUrl)));
}

void QtWebView::Stop()
{
    page_->triggerAction(QWebEnginePage::Stop);
}

void QtWebView::SetVisible(bool visible)
{
    view_->setVisible(visible);
}

void QtWebView::Evaluate(const std::string& script)
{
    page_->Evaluate(QString::fromStdString(script));
}

void QtWebView::AddUrlScheme(const std::string& scheme)
{
    page_->AddUrlScheme(QString::fromStdString(scheme));
}

void QtWebView::SetCookie(const std::string& url, const std::string& name, const std::string& value)
{
    QNetworkCookie cookie(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    cookie.setPath("/");
    // Page scripts can't read the cookie. It names no domain, so the URL given with it supplies
    // that.
    cookie.setHttpOnly(true);
    Profile().cookieStore()->setCookie(cookie, QUrl(QString::fromStdString(url)));
}

void QtWebView::HideLoadingIndicator()
{
    // Close leaves loadingBar_ as it was, so view_ is what tells whether the bar still exists.
    if (view_) {
        loadingBar_->hide();
    }
}

void QtWebView::OnLoadingChanged(const QWebEngineLoadingInfo& info)
{
    // A later load shows the bar again, even after HideLoadingIndicator.
    loadingBar_->setVisible(info.status() == QWebEngineLoadingInfo::LoadStartedStatus);
    if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
        LiftCurtain();
    }
    // The widget that takes a page's keys is made while the page loads.
    stack_.FocusTopSheet();
    if (IsUnreachable(info)) {
        OfferRetry(info.url());
    }
}

void QtWebView::OfferRetry(const QUrl& url)
{
    // The view has no address bar, so a page that fails to load would be a dead end.
    Port<AlertPort>().Show({"", "ページを読み込めませんでした。", {"リトライ"}},
                           [page = QPointer(page_), url](std::size_t) {
                               // The alert may outlast the page; an answer that comes after Close
                               // then does nothing.
                               if (page) {
                                   page->load(url);
                               }
                           });
}
