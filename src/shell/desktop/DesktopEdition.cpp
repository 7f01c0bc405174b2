#include "shell/desktop/DesktopEdition.h"

#include "engine/host/WebView.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Input.h"
#include "shell/desktop/CanvasAlertBase.h"
#include "shell/desktop/WindowSizeController.h"
#include "shell/webview/WebviewController.h"

namespace Lumbra::Desktop {
namespace {

using AlertEventType = CanvasAlertBase::AlertEventType;
using EBrowserSize = WindowSizeController::EBrowserSize;

void ResizeWindow(EBrowserSize size)
{
    WindowSizeController::Instance().SetCurrentSize(
        WindowSizeController::GetCurrentSizeParam(size));
}

void OnSizeChosen(AlertEventType button)
{
    if (button == AlertEventType::Negative) {
        ResizeWindow(EBrowserSize::Small);
    } else if (button == AlertEventType::Neutral) {
        ResizeWindow(EBrowserSize::Middle);
    } else if (button == AlertEventType::Positive) {
        ResizeWindow(EBrowserSize::Large);
    }
}

} // namespace

void DesktopEdition::Install()
{
    WindowSizeController::Instance().Initialize();
    Instance();
}

void DesktopEdition::OnUpdate()
{
    const Input& input = Service<Input>();
    if (input.KeyDown(Key::F1)) {
        Open(CanvasAlertBase::PathCanvasAlertWindow);
        dialog->addCallback(OnSizeChosen);
    } else if (input.KeyDown(Key::F2)) {
        Open(CanvasAlertBase::PathCanvasAlertSound);
    } else if (dialog && input.KeyDown(Key::Back)) {
        dialog->pushButton(AlertEventType::Cancel);
    }
    KeepPageAside();
}

void DesktopEdition::Open(std::string_view templatePath)
{
    if (dialog) {
        dialog->GetObject().DestroyNow();
    }
    dialog = Resources::Instantiate(templatePath).Get<CanvasAlertBase>();
}

// A page covers everything that the scene draws.
void DesktopEdition::KeepPageAside()
{
    if (dialog && !pageAside) {
        pageAside = WebviewController::FindView();
    }
    if (pageAside) {
        pageAside->SetEnabled(!dialog);
    }
    if (!dialog) {
        pageAside = nullptr;
    }
}

} // namespace Lumbra::Desktop
