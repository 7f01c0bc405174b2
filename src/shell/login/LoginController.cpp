/*
 * Runs the login scene from start-up to the web view. The start installs the configurations, wires
 * up the downloader and sends the login; the answer fills LoginDataStore, whose resource time
 * stamp decides between finishing at once and asking the player about a download. A finished
 * download and the case with nothing to load meet in ResourceManager_OnFinish, which registers the
 * sounds and then goes to the web view, by way of the opening movie if resources were new. A
 * failed request and an unusable answer share one error dialog, whose callback sends the login
 * again.
 */
#include "shell/login/LoginController.h"

#include "engine/core/Time.h"
#include "foundation/content/ResourceManageOperator.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/login/LoginManager.h"
#include "foundation/login/QuarnelIdConfig.h"
#include "foundation/net/APIConfig.h"
#include "foundation/platform/MemoryWarningObserver.h"
#include "foundation/platform/NativeDialogManager.h"
#include "foundation/platform/WebViewPlugin.h"
#include "foundation/sound/SoundAttribute.h"
#include "foundation/sound/SoundConfig.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundMapper.h"
#include "shell/Navigation.h"
#include "shell/login/LaunchSchemeReceiver.h"
#include "shell/login/LoginDataStore.h"
#include "shell/login/LoginProtocol.h"
#include "shell/login/LoginRequest.h"
#include "shell/login/ResourceUIController.h"
#include "shell/login/ResourcesDownloadCheck.h"
#include "shell/movie/SimpleMoviePlayer.h"

namespace Lumbra {
namespace {

using Orvell::Http::APIConfigManager;
using Orvell::Login::LoginConfigManager;
using Orvell::Login::LoginManager;
using Orvell::NativeInterfaces::QuarnelIdentifierConfigManager;
using Orvell::NativeInterfaces::QuarnelIdentifierManager;

struct DeveloperSwitches {
    bool gotoHostSelector = false;
};

void InstallConfigurations()
{
    APIConfigManager::SetConfig(std::make_shared<LumbraAPIConfig>());
    QuarnelIdentifierConfigManager::SetConfig(std::make_shared<QuarnelIdConfig>());
    LoginConfigManager::SetConfig(std::make_shared<LoginConfig>());
}

// Must run after SetupLoginData, because the notifications and the acceleration flag come from the
// stored answer. The plugin asks the opposite question, so an acceleration flag of true becomes a
// softwareLayer of false.
void InitWebViewPlugin(const LoginDataStore& login)
{
    WebViewPlugin::InitPlugin({
        .topUrl = GlobalDefine::GetApiServerUrl(),
        .topSecureUrl = GlobalDefine::GetApiServerUrl(),
        .domain = GlobalDefine::SERVER_DOMAIN(),
        .debugMode = GlobalDefine::IsDebugMode(),
        .softwareLayer = !login.IsHardwareAcceleration,
        .uuid = QuarnelIdentifierManager::Instance().GetUUID(),
        .notifications = login.NotificationInfoes,
    });
}

} // namespace

bool& LoginController::GotoHostSelector()
{
    // The switch sits in a service rather than in a controller, so that it can be set before the
    // login scene that reads it exists.
    return Service<DeveloperSwitches>().gotoHostSelector;
}

void LoginController::OnCreate()
{
    LaunchSchemeReceiver::Instance();
    SoundManager::Instance().SetupAudioListener();
}

void LoginController::OnStart()
{
    Time::SetTargetFrameRate(GlobalDefine::DEFAULT_TARGET_FRAME_RATE);
    MemoryWarningObserver::Instance();
    // Comes before the login request, which takes its crypt key and credentials from these
    // configurations, and before the branch below, so that the host selector scene finds them
    // installed too.
    InstallConfigurations();
    // On this path no downloader is created and no login is sent. The switch is read but not
    // cleared here, so it holds for later login scenes until something else resets it.
    if (GotoHostSelector()) {
        LoadScene(ESceneNames::HostSelector);
        return;
    }

    resourceManageOperator =
        GetObject().AddChild("ResourceManageOperator").Add<ResourceManageOperator>();
    // The finish handlers are in place before the login goes out, since an answer without newer
    // resources raises the finish straight away.
    resourceManageOperator->OnFinish.Add(this, &LoginController::ResourceManager_OnFinish);
    resourceUIController->ResourceManagerInit(*resourceManageOperator);
    RequestLoginRegister();
    Navigation::PushCurrentScene();
}

void LoginController::OnUpdate()
{
    Navigation::GoBackOnBackKey();
}

void LoginController::RequestLoginRegister()
{
    const auto onAnswer = Owned(this, [this](const auto& answer) { LoginSuccessCallback(answer); });
    const auto onError = Owned(this, [this](const auto&) { LoginErrorCallback(); });
    // LoginManager gets a factory and not a finished request. The record is thus built when the
    // factory is called, with the device data and launch parameter of that moment. If the
    // controller is gone by then, the factory returns an empty reference.
    const auto makeRequest = [self = Ref(this), onAnswer,
                              onError]() -> Ref<Orvell::Http::APIRequest> {
        if (!self) {
            return {};
        }
        const JsonObject record = LoginRequest::CreateLoginReqeust(
            GlobalDefine::LoginURL, APIConfigManager::GetConfig().GetCryptKey());
        return LoginAPI::CreateConnection(GlobalDefine::CreateConnectionUrl(GlobalDefine::LoginURL),
                                          record, onAnswer, onError);
    };
    LoginManager::Instance().RequestLoginRegister(makeRequest, onError);
}

void LoginController::LoginSuccessCallback(const LumbraLoginResponse& answer)
{
    LoginDataStore& login = LoginDataStore::Instance();
    // An exchange can succeed and still bring a body that cannot be used. That is treated like a
    // network error, before the session id is set or the web view is initialised.
    if (const Result stored = login.SetupLoginData(answer.responseString); !stored) {
        Log::Write(stored.Error());
        LoginErrorCallback();
        return;
    }
    LoginManager::SetSessionId(answer.sessionId);
    InitWebViewPlugin(login);
    SoundConfig::Instance().SynchronizeSettings();
    afterLoginSuccessed();
}

void LoginController::LoginErrorCallback()
{
    NativeDialogManager::Instance().CreateDefaultNetworkConnectionErrorDialog(
        true, Owned(this, [this] { RequestLoginRegister(); }));
}

void LoginController::afterLoginSuccessed()
{
    const LoginDataStore& login = LoginDataStore::Instance();
    // Raising the finish by hand lets a login with nothing to download take the same path as a
    // completed download.
    if (!login.IsNeedUpdateResources()) {
        resourceManageOperator->CallFinishHandlers();
        return;
    }
    connectingSign->SetActive(false);
    // The list is handed over before GetTargetSize is asked for the size that the prompt shows.
    // Declining leads to the title scene without starting a download.
    resourceManageOperator->SetResourceList(login.ResourceInfoes);
    resourcesDownloadCheck->Initialize(
        resourceManageOperator->GetTargetSize(), [this] { StartDownload(); },
        [] { LoadScene(ESceneNames::Title); });
}

void LoginController::StartDownload()
{
    resourceUIController->StartResourceUI();
    resourceManageOperator->StartDownloadProceccess();
}

void LoginController::ResourceManager_OnFinish()
{
    const LoginDataStore& login = LoginDataStore::Instance();
    SoundManager::Instance().RegisterCatalog(login.ResourceInfoes);
    SoundMapper::Reset();
    SoundAttribute::Reset();

    // The saved stamp has not changed since afterLoginSuccessed compared it, so the test gives the
    // same result again. With 100 saved and 120 in the answer, a download has just run, and 120 is
    // saved inside the branch; with 120 on both sides nothing was loaded and the movie is left
    // out. Saving ahead of this test would make it false every time.
    if (login.IsNeedUpdateResources()) {
        // Saved only now, so that a declined or broken download is offered again.
        login.UpdateSavedResourcesTimestamp();
        PlayOpeningMovie();
    } else {
        transitionWebviewScene();
    }
}

void LoginController::PlayOpeningMovie()
{
    // The lookup comes first and the choice of a silent variant second, because the variant's name
    // is derived from the path that was found.
    const std::string path = SimpleMoviePlayer::GetMoviePath("", "op.mp4");
    SimpleMoviePlayer& player = SimpleMoviePlayer::Create(
        "OpeningMoviePlayer", SimpleMoviePlayer::ToAdjustMuteMoviePath(path));
    player.onFinish = Owned(this, [this] { transitionWebviewScene(); });
    player.Play();
    // The back key skips the movie; one press too many must not quit the app.
    SetEnabled(false);
}

void LoginController::transitionWebviewScene()
{
    LoadScene(ESceneNames::Webview);
}

void LoginController::WebviewButton_OnClicked()
{
    transitionWebviewScene();
}

void LoginController::GvgButton_OnClicked()
{
    Navigation::OpenScene(GlobalDefine::NameOf(EAssetBundleSceneNames::GVG));
}

} // namespace Lumbra
