#include "foundation/platform/NativeDialogManager.h"

#include "foundation/defines/GlobalDefine.h"
#include "foundation/platform/NativeUtilitiesPluginInterface.h"

namespace Lumbra {
namespace {

namespace Plugin = Orvell::NativeInterfaces::NativeUtilitiesPluginInterface;

constexpr char kClosedMessage[] = "NativeDialog_OnClosed";

/// Stands for one open alert: passes its answer on and goes.
class NativeDialogViewer : public Component {
public:
    NativeDialogManager::Answered OnClosed;

private:
    void OnMessage(const std::string& name, const std::string& text) override
    {
        if (name == kClosedMessage) {
            GetObject().Destroy();
            OnClosed(text != Plugin::kPositiveAnswer);
        }
    }
};

} // namespace

void NativeDialogManager::CreateAlert(std::string title, std::string message, std::string button,
                                      Closed onClosed)
{
    const std::string viewer = CreateViewer([onClosed = std::move(onClosed)](bool) {
        if (onClosed) {
            onClosed();
        }
    });
    Plugin::ShowAlert(std::move(title), std::move(message), std::move(button), viewer,
                      kClosedMessage);
}

void NativeDialogManager::CreateAlert(std::string title, std::string message,
                                      std::string negativeButton, std::string positiveButton,
                                      Answered onClosed)
{
    Plugin::ShowAlert(std::move(title), std::move(message), std::move(negativeButton),
                      std::move(positiveButton), CreateViewer(std::move(onClosed)), kClosedMessage);
}

void NativeDialogManager::CreateDefaultNetworkConnectionErrorDialog(bool isRetry, Closed onClosed)
{
    CreateAlert(GlobalDefine::DEFAULT_NETWORK_CONNECTION_ERROR_TITLE,
                GlobalDefine::DEFAULT_NETWORK_CONNECTION_ERROR_DESCRIPTION,
                isRetry ? GlobalDefine::DEFAULT_NETWORK_CONNECTION_ERROR_RETRY_BUTTON_LABEL
                        : GlobalDefine::DEFAULT_NETWORK_CONNECTION_ERROR_OK_BUTTON_LABEL,
                std::move(onClosed));
}

void NativeDialogManager::CreateDefaultNetworkConnectionErrorDialog(Answered onClosed)
{
    CreateAlert(GlobalDefine::DEFAULT_NETWORK_CONNECTION_ERROR_TITLE,
                GlobalDefine::DEFAULT_NETWORK_CONNECTION_ERROR_DESCRIPTION,
                GlobalDefine::DEFAULT_NETWORK_CONNECTION_ERROR_RETRY_BUTTON_LABEL,
                GlobalDefine::DEFAULT_NETWORK_CONNECTION_ERROR_OK_BUTTON_LABEL,
                std::move(onClosed));
}

std::string NativeDialogManager::CreateViewer(Answered onClosed)
{
    if (!nativeDialogRoot) {
        nativeDialogRoot = Instantiate("NativeDialogRoot");
        nativeDialogRoot->KeepAcrossScenes();
    }
    Object& viewer = nativeDialogRoot->AddChild("Dialog");
    viewer.SetName("Dialog - " + std::to_string(viewer.InstanceId()));
    viewer.Add<NativeDialogViewer>().OnClosed = std::move(onClosed);
    return viewer.Name();
}

} // namespace Lumbra
