/*
 * Runs the scene around the web page: it loads the first page, reacts to page loads and handles
 * the messages that change the scene. Messages for reloading, movies, scene changes and resource
 * updates are handled here, and the rest goes to RunPageCommand. During a movie the page and this
 * object are both inactive, and the movie's end callback brings them back. The page leaves for the
 * login either by loading the relogin address or by asking for a resource update.
 */
#include "shell/webview/WebviewController.h"

#include "engine/core/Time.h"
#include "engine/host/WebView.h"
#include "engine/resources/Resources.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/login/LoginManager.h"
#include "foundation/platform/ReceivedParameter.h"
#include "foundation/platform/WebViewPlugin.h"
#include "foundation/platform/WebviewSchedule.h"
#include "shell/Navigation.h"
#include "shell/history/HistoryManager.h"
#include "shell/login/LoginDataStore.h"
#include "shell/movie/SimpleMoviePlayer.h"
#include "shell/webview/PageCommands.h"

namespace Lumbra {

// Gives null if there is no controller under that name, so callers have to check.
Ref<WebView> WebviewController::FindView()
{
    const auto controller = Find<WebviewController>(kObjectName);
    return controller ? controller->webview : nullptr;
}

void WebviewController::OnStart()
{
    Time::SetTargetFrameRate(GlobalDefine::DEFAULT_TARGET_FRAME_RATE);
    // The handlers and schemes are in place before the first page is loaded, so that nothing from
    // that page is missed.
    webview->messageReceived.Add(this, &WebviewController::OnPageMessage);
    webview->loadBegan.Add(this, &WebviewController::OnPageLoadBegin);
    for (const std::string& scheme : GlobalDefine::UrlSchemesToOpen()) {
        webview->AddUrlScheme(scheme);
    }
    WebViewPlugin::SetSessionId(Orvell::Login::LoginManager::GetSessionId());
    LoadFirstPage();
    // The home screen shows no letters of its own, so the last scene's would stay until the next.
    Resources::ReleaseUnused();
}

void WebviewController::LoadFirstPage()
{
    auto& schedule = Service<WebviewSchedule>();
    // Taking the value out of the schedule makes the visit happen once. If both an address and a
    // page text are scheduled, the address wins and the text stays for a later start.
    if (const auto url = std::exchange(schedule.visitSceduleUrl, std::nullopt)) {
        webview->Load(*url);
    } else if (const auto page = std::exchange(schedule.visitSceduleHtml, std::nullopt)) {
        webview->LoadHtml(page->Html, page->BaseUrl);
    } else {
        webview->Load(GlobalDefine::CreateConnectionUrl(GlobalDefine::WebviewURLTop) +
                      "?rtime=" + NumberText(LoginDataStore::GetSavedResourcesTimestamp()));
    }
}

void WebviewController::OnPageLoadBegin(const std::string& url)
{
    const std::string relogin = GlobalDefine::CreateConnectionUrl(GlobalDefine::WebviewURLRelogin);
    // An exact comparison, with or without one closing slash; an address with a query after it
    // doesn't match.
    if (url == relogin || url == relogin + "/") {
        webview->Stop();
        webview->Hide();
        GetObject().Destroy();
        LoadScene(ESceneNames::Login);
    }
}

void WebviewController::OnPageMessage(const PageMessage& message)
{
    if (message.path == "reload") {
        Reload();
    } else if (message.path == "playMovie") {
        playMovie(message);
    } else if (message.path == "trasitionscene") {
        TransitionScene(message);
    } else if (message.path == "updateresources") {
        UpdateResources();
    } else {
        RunPageCommand(message, *webview);
    }
}

// Prefers the address on top of the history. If the history is empty or its top is not a web page,
// the view's current address is loaded again.
void WebviewController::Reload()
{
    const std::optional<HistoryInfo> top = HistoryManager::Instance().GetPeek();
    const auto* page = top ? std::get_if<WebviewHistoryInfo>(&*top) : nullptr;
    const std::string url = page ? page->Url : webview->Url();
    webview->Load(url);
}

void WebviewController::playMovie(const PageMessage& message)
{
    const std::string file = message.Find("file").value_or("");
    const std::string path =
        SimpleMoviePlayer::GetMoviePath(message.Find("path").value_or(""), file);
    // Without a playable movie the page simply stays as it is; nothing has been hidden yet.
    if (path.empty()) {
        return;
    }
    SimpleMoviePlayer& player = SimpleMoviePlayer::Create(
        "MoviePlayer - " + file, SimpleMoviePlayer::ToAdjustMuteMoviePath(path));
    player.controlMode = MovieControlMode::Hidden;
    // The controller may be gone when the movie ends, so it is held as a Ref and checked. The
    // redirect is copied because the message doesn't last that long.
    player.onFinish = [&player, self = Ref(this), redirectPath = message.Find("redirect_path")] {
        player.GetObject().Destroy();
        if (self && self->webview) {
            self->ShowPageAgain(redirectPath);
        }
    };
    player.Play();

    webview->Hide();
    // Undone by ShowPageAgain; whatever is switched off here must be switched on there.
    webview->SetActive(false);
    SetActive(false);
}

void WebviewController::ShowPageAgain(const std::optional<std::string>& redirectPath)
{
    SetActive(true);
    webview->SetActive(true);
    webview->Show();
    if (redirectPath) {
        std::string path = *redirectPath;
        // Drops all leading slashes: "//a/b" becomes "a/b", and a path of slashes alone becomes
        // empty.
        path.erase(0, path.find_first_not_of('/'));
        webview->Load(GlobalDefine::CreateConnectionUrl(path));
    }
}

void WebviewController::TransitionScene(const PageMessage& message)
{
    // Done before the check, so the indicator disappears even if the message names no scene.
    WebViewPlugin::HideLoadingIndicator();
    std::optional<std::string> sceneName = message.Find("scene_name");
    if (!sceneName) {
        return;
    }
    // The arguments and the battle type are stored before the scene is opened, so that they are
    // there when it starts.
    ReceivedParameter::Store(message.arguments);
    webview->Remove();
    GlobalDefine::SetBattleType(*sceneName);
    Navigation::OpenScene(*sceneName);
}

void WebviewController::UpdateResources()
{
    Remove();
    LoadScene(ESceneNames::Login);
}

} // namespace Lumbra
