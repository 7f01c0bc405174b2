#include "foundation/platform/NativeDialogManager.h"

#include "foundation/defines/GlobalDefine.h"
#include "foundation/platform/NativeUtilitiesPluginInterface.h"

namespace Lumbra {
namespace {

namespace Plugin = Orvell::NativeInterfaces::NativeUtilitiesPluginInterface;

constexpr char kClosedMessage[] = "NativeDialog_OnClosed";

/// Stands for one open alert: passes its answer on and goes, or takes the alert with it.
class NativeDialogViewer : public Component {
public:
    NativeDialogManager::Answered OnClosed;

    void Withdraw()
    {
        if (!std::exchange(isAnswered, true)) {
            Plugin::DismissAlert(GetObject().Name());
        }
    }

private:
    void OnMessage(const std::string& name, const std::string& text) override
    {
        if (name == kClosedMessage && !std::exchange(isAnswered, true)) {
            GetObject().Destroy();
            OnClosed(text != Plugin::kPositiveAnswer);
        }
    }

    void OnDestroy() override { Withdraw(); }

    bool isAnswered = false;
};

} // namespace

Ref<Object> NativeDialogManager::CreateAlert(std::string title, std::string message,
                                             std::string button, Closed onClosed)
{
    Object& viewer = CreateViewer([onClosed = std::move(onClosed)](bool) {
        if (onClosed) {
            onClosed();
        }
    });
    Plugin::ShowAlert(std::move(title), std::move(message), std::move(button), viewer.Name(),
                      kClosedMessage);
    return viewer;
}

Ref<Object> NativeDialogManager::CreateAlert(std::string title, std::string message,
                                             std::string negativeButton, std::string positiveButton,
                                             Answered onClosed)
{
    Object& viewer = CreateViewer(std::move(onClosed));
    Plugin::ShowAlert(std::move(title), std::move(message), std::move(negativeButton),
                      std::move(positiveButton), viewer.Name(), kClosedMessage);
    return viewer;
}

Ref<Object> NativeDialogManager::CreateDefaultNetworkConnectionErrorDialog(bool isRetry,
                                                                           Closed onClosed)
{
    return CreateAlert(GlobalDefine::DEFAULT_NETWORK_CONNECTION_ERROR_TITLE,
                       GlobalDefine::DEFAULT_NETWORK_CONNECTION_ERROR_DESCRIPTION,
                       isRetry ? GlobalDefine::DEFAULT_NETWORK_CONNECTION_ERROR_RETRY_BUTTON_LABEL
                               : GlobalDefine::DEFAULT_NETWORK_CONNECTION_ERROR_OK_BUTTON_LABEL,
                       std::move(onClosed));
}

Ref<Object> NativeDialogManager::CreateDefaultNetworkConnectionErrorDialog(Answered onClosed)
{
    return CreateAlert(GlobalDefine::DEFAULT_NETWORK_CONNECTION_ERROR_TITLE,
                       GlobalDefine::DEFAULT_NETWORK_CONNECTION_ERROR_DESCRIPTION,
                       GlobalDefine::DEFAULT_NETWORK_CONNECTION_ERROR_RETRY_BUTTON_LABEL,
                       GlobalDefine::DEFAULT_NETWORK_CONNECTION_ERROR_OK_BUTTON_LABEL,
                       std::move(onClosed));
}

void NativeDialogManager::Close(const Ref<Object>& dialog)
{
    if (dialog) {
        dialog->Get<NativeDialogViewer>()->Withdraw();
        dialog->Destroy();
    }
}

Object& NativeDialogManager::CreateViewer(Answered onClosed)
{
    if (!nativeDialogRoot) {
        nativeDialogRoot = Instantiate("NativeDialogRoot");
        nativeDialogRoot->KeepAcrossScenes();
    }
    Object& viewer = nativeDialogRoot->AddChild("Dialog");
    viewer.SetName("Dialog - " + std::to_string(viewer.InstanceId()));
    viewer.Add<NativeDialogViewer>().OnClosed = std::move(onClosed);
    return viewer;
}

} // namespace Lumbra
