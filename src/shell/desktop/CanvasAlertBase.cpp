#include "shell/desktop/CanvasAlertBase.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

namespace Lumbra::Desktop {
namespace {

void SetTextIfGiven(const Ref<Component>& holder, const std::optional<std::string>& text)
{
    if (holder && text) {
        holder->GetObject().GetBelow<Label>()->SetText(*text);
    }
}

} // namespace

void CanvasAlertBase::OnCreate()
{
    const auto report = [this](const Ref<Button>& button, AlertEventType kind) {
        if (button) {
            button->clicked.Add(this, [this, kind] { pushButton(kind); });
        }
    };
    report(m_buttonPositive, AlertEventType::Positive);
    report(m_buttonNegative, AlertEventType::Negative);
    report(m_buttonNeutral, AlertEventType::Neutral);
    report(m_buttonClose, AlertEventType::Cancel);
}

void CanvasAlertBase::SetParams(const Params& params)
{
    SetTextIfGiven(_title, params.title);
    SetTextIfGiven(m_buttonPositive, params.positive);
    SetTextIfGiven(m_buttonNegative, params.negative);
    SetTextIfGiven(m_buttonNeutral, params.neutral);
    m_buttonClose->SetActive(params.canCancel);
    if (params.callback) {
        addCallback(params.callback);
    }
}

void CanvasAlertBase::addCallback(MyCallback callback)
{
    callbacks.Add(this, std::move(callback));
}

void CanvasAlertBase::pushButton(AlertEventType kind)
{
    callbacks.Raise(kind);
    GetObject().Destroy();
}

} // namespace Lumbra::Desktop
