/*
 * Sends the battle's GET requests as routines of the component that owns them. GetJson and GetText
 * wrap their handler in a reader, which says whether the answer could be used. A connection error,
 * an empty body and a reader's false all lead to the same error dialog, whose retry sends the
 * request anew and whose other button leaves the battle. The open dialogs are kept in a list, so
 * that DropUnanswered can close them.
 */
#include "campaign/room/RestApi.h"

#include "campaign/model/JsonBasedModel.h"
#include "engine/core/Log.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/net/RequestContainer.h"
#include "foundation/platform/NativeDialogManager.h"
#include "foundation/platform/WebviewSchedule.h"
#include "shell/Navigation.h"

namespace SingleCampaign::RestApi {
namespace {

using Lumbra::GlobalDefine;

/// Takes an answer, and says whether it could be read.
using Reader = std::function<bool(const Transfer&)>;

Routine SendAsynchronousRestApi(Ref<Component> owner, std::string url, Reader read);

/// The error dialogs that failed requests have open.
std::vector<Ref<Object>>& OpenDialogs()
{
    static std::vector<Ref<Object>> dialogs;
    return dialogs;
}

void OnErrorReceivedRestApi(const Ref<Component>& owner, const std::string& url, const Reader& read,
                            std::string_view error)
{
    Log::Error("[{}] received error response: {}", url, error);
    // References whose dialog is gone test as false; sweeping them out here keeps the list from
    // growing with each failure.
    std::erase_if(OpenDialogs(), [](const Ref<Object>& dialog) { return !dialog; });
    OpenDialogs().push_back(Lumbra::NativeDialogManager::Instance().CreateAlert(
        GlobalDefine::DEFAULT_NETWORK_CONNECTION_ERROR_TITLE,
        GlobalDefine::DEFAULT_NETWORK_CONNECTION_ERROR_DESCRIPTION,
        GlobalDefine::DEFAULT_NETWORK_CONNECTION_ERROR_RETRY_BUTTON_LABEL, kEscapeLabel,
        Owned(owner, [owner, url, read](bool retries) {
            if (retries) {
                // The retry is a routine of its own; the one that failed ends once its dialog is
                // open.
                owner->Start(SendAsynchronousRestApi(owner, url, read));
            } else {
                emergencyEscape();
            }
        })));
}

Routine SendAsynchronousRestApi(Ref<Component> owner, std::string url, Reader read)
{
    const Transfer answer = co_await WWWClient::Get(url, OnFailure::Report);
    // A redirected answer ends the request with neither handler nor dialog.
    if (Lumbra::RequestContainer::IsRedirected(answer)) {
        co_return;
    }
    if (!answer.Succeeded()) {
        OnErrorReceivedRestApi(owner, url, read, "connection error");
    } else if (answer.Text().empty()) {
        OnErrorReceivedRestApi(owner, url, read, "responseがnullです");
    } else if (!read(answer)) {
        OnErrorReceivedRestApi(owner, url, read, "responseをparseできませんでした");
    }
}

RoutineHandle Send(Component& owner, std::string_view path, Reader read)
{
    return owner.Start(
        SendAsynchronousRestApi(owner, GlobalDefine::CreateConnectionUrl(path), std::move(read)));
}

bool ShowIfPage(const Transfer& answer)
{
    // Lower-cased and searched, not compared whole, so that "Text/HTML; charset=UTF-8" counts as a
    // page too.
    const bool isPage = Contains(ToLower(answer.Header("CONTENT-TYPE")), "text/html");
    if (isPage) {
        Lumbra::OpenWebview({.Html = answer.Text(), .BaseUrl = answer.Url()});
    }
    return isPage;
}

} // namespace

RoutineHandle GetJson(Component& owner, std::string_view path,
                      std::function<void(const JsonObject&)> handler)
{
    return Send(owner, path, [handler = std::move(handler)](const Transfer& answer) {
        const JsonObject json = answer.Json();
        // A page counts as read although the handler is not called; any other body without a JSON
        // object is a failure.
        if (!json) {
            return ShowIfPage(answer);
        }
        // The handler may have acted in part before its ModelError, and a retry runs it from the
        // start with the new answer.
        try {
            handler(json);
            return true;
        } catch (const Structure::ModelError&) {
            return false;
        }
    });
}

void GetText(Component& owner, std::string_view path,
             std::function<void(const std::string&)> handler)
{
    Send(owner, path, [handler = std::move(handler)](const Transfer& answer) {
        handler(answer.Text());
        return true;
    });
}

void DropUnanswered()
{
    Lumbra::RequestContainer::DropUnanswered();
    // The list is emptied before the dialogs close, so that nothing a closing dialog sets off can
    // change the list being walked.
    for (const Ref<Object>& dialog : std::exchange(OpenDialogs(), {})) {
        Lumbra::NativeDialogManager::Close(dialog);
    }
}

void emergencyEscape()
{
    Lumbra::Navigation::OpenPage("usolo/");
}

void emergencyEscapeForTitle()
{
    Lumbra::LoadScene(Lumbra::ESceneNames::Title);
}

} // namespace SingleCampaign::RestApi
