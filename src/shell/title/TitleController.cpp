/*
 * Runs the title from its first fade to the login. Two flags carry the control: the fades or a tap
 * set IsFinished, OnUpdate sees it and starts LoadLevelToLogin, and that sets isLoaded so that it
 * isn't started again. The delete dialog is a side path, which stops the fades and either restarts
 * them or goes straight to the lookup. The fade routine is kept in titleRoutine so that these
 * handlers can stop it.
 */
#include "shell/title/TitleController.h"

#include "engine/core/Services.h"
#include "engine/data/StoredSettings.h"
#include "engine/host/Configuration.h"
#include "engine/net/Transfer.h"
#include "engine/ports/DevicePort.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "foundation/content/BuiltInResourceManager.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/presentation/TemplateFactory.h"
#include "shell/login/LoginController.h"
#include "shell/title/FadeSprite.h"

namespace Lumbra {
namespace {

/// After a failure the configured domains stay; if they are down too, the login offers a retry.
Routine GetDomainFromServer()
{
    const Transfer lookup =
        co_await Fetch({"http://" + Service<Configuration>().lookupHost + "/login/get_domain"});
    // Success alone is not enough: the answer must also be readable JSON before it replaces the
    // domains.
    if (const JsonObject answer = lookup.Json(); lookup.Succeeded() && answer) {
        GlobalDefine::OverwriteDomain(answer.GetString("DOMAIN"), answer.GetString("USOLO_DOMAIN"),
                                      answer.GetString("UUID_DOMAIN"));
    }
}

} // namespace

void TitleController::OnStart()
{
    m_goDeleteAccountDialog->SetActive(false);
    m_btnDeleteAccount->SetActive(false);
    // Must come before the routine starts, because a fade without its picture ends at once.
    BlackScreenCover->Init();
    titleRoutine = Start(LoadLoginSceneAsync());
    TitleInit();
}

void TitleController::TitleInit()
{
    HostSelectorButton->SetActive(false);
    m_goDebugRoot->SetActive(false);
    LoginController::GotoHostSelector() = false;

    ScreenButton->clicked.Add(this, &TitleController::Skip);
    m_btnDeleteAccount->clicked.Add(this, &TitleController::AskToDeleteAccount);
    m_btnDeleteAccountNo->clicked.Add(this, &TitleController::KeepAccount);
    m_btnDeleteAccountYes->clicked.Add(this, &TitleController::AgreeToDeleteAccount);

    m_goInfoRoot->SetActive(true);
    AddInfoLine(versionHolder.version);
    infoLabelTemplate->SetActive(false);
    GlobalDefine::appVersion() = versionHolder.version;
}

void TitleController::OnUpdate()
{
    if (!IsFinished || isLoaded) {
        return;
    }
    // Written before the way to the login begins. With the toggle off, the stored time is left
    // untouched.
    if (m_tgUseDebugTime->IsOn()) {
        Service<StoredSettings>().SetString("debug_time", m_ifDebugTime->Text());
    }
    Start(LoadLevelToLogin());
}

// The names refer to the black cover: fading it out reveals the title, fading it in hides it. With
// the default speed and duration this takes 2 + 3 + 2 = 7 seconds.
Routine TitleController::LoadLoginSceneAsync()
{
    BlackScreenCover->SetActive(true);
    co_await BlackScreenCover->FadeOut();
    co_await Wait(FadeDuration);
    m_btnDeleteAccount->SetEnabled(false);
    co_await BlackScreenCover->FadeIn();
    IsFinished = true;
}

Routine TitleController::LoadLevelToLogin()
{
    // Set before the first wait, since OnUpdate goes on running during the lookup and would start
    // another one.
    isLoaded = true;
    // There is nothing left for a tap to skip.
    ScreenButton->SetInteractable(false);
    invitation->SetActive(false);
    loadingSign->SetActive(true);
    co_await GetDomainFromServer();
    LoadScene(ESceneNames::Login);
}

// Leaves the cover at whatever opacity it has reached; the next OnUpdate does the rest.
void TitleController::Skip()
{
    IsFinished = true;
    titleRoutine.Stop();
}

void TitleController::AskToDeleteAccount()
{
    m_goDeleteAccountDialog->SetActive(true);
    // Without this the title could fade to its end and move on while the question is still open.
    titleRoutine.Stop();
}

void TitleController::AgreeToDeleteAccount()
{
    // Answered, so that no later answer brings the title back over the lookup. The identity
    // plug-in has no way to forget a device, so agreeing only moves on.
    m_goDeleteAccountDialog->SetActive(false);
    // OnUpdate may have started the lookup already.
    if (!isLoaded) {
        Start(LoadLevelToLogin());
    }
}

// Starts the fades from the beginning, but from the cover's present opacity, so the picture
// doesn't jump.
void TitleController::KeepAccount()
{
    m_goDeleteAccountDialog->SetActive(false);
    titleRoutine = Start(LoadLoginSceneAsync());
}

Object& TitleController::AddInfoLine(std::string text)
{
    const Ref<Object> line = TemplateFactory::MakeObject(infoLabelTemplate, m_goInfoRoot, true);
    // The column places its lines only from top to bottom.
    line->SetX(0);
    line->Get<Label>()->SetText(std::move(text));
    return *line;
}

void TitleController::RefreshMessageList()
{
    // The exchange empties the list before the new lines are added to it. The version's line was
    // never in the list, so it survives.
    for (const Ref<Object>& line : std::exchange(messageObjectList, {})) {
        line->DestroyNow();
    }
    versionHolder.message_list = {Port<DevicePort>().Info().model, GlobalDefine::SERVER_DOMAIN()};
    for (const std::string& message : versionHolder.message_list) {
        messageObjectList.emplace_back(AddInfoLine(message));
    }
}

void TitleController::SetShowTransfer(bool isShow)
{
    for (const Ref<Object>& object : hideTransferObjectList) {
        object->SetActive(!isShow);
    }
    showTrasferObject->SetActive(isShow);
}

Routine TitleController::TransferBuiltinResource()
{
    SetShowTransfer(true);
    co_await BuiltInResourceManager::Instance().Transfer();
}

} // namespace Lumbra
