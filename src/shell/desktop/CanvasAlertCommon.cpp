#include "shell/desktop/CanvasAlertCommon.h"

#include "engine/core/Services.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace Lumbra::Desktop {
namespace {

constexpr Vec2 kLeft{-26, -42};
constexpr Vec2 kCenter{0, -42};
constexpr Vec2 kRight{26, -42};
constexpr int kFramesBeforeScroll = 5;

struct AlertLog {
    std::string Logs;
};

} // namespace

void CanvasAlertCommon::Log(std::string_view line)
{
    addDetail(line);
    addDetail("\n");
}

void CanvasAlertCommon::addDetail(std::string_view text)
{
    Service<AlertLog>().Logs += text;
}

void CanvasAlertCommon::SetParams(const Params& params)
{
    CanvasAlertBase::SetParams(params);
    if (params.detail) {
        _detail->SetText(*params.detail);
    }
    if (params.neutral) {
        ChangeLayout(Layout::threeBtn);
    } else {
        ChangeLayout(params.negative ? Layout::twoBtn : Layout::oneBtn);
    }
}

void CanvasAlertCommon::ChangeLayout(Layout layout)
{
    m_buttonPositive->GetObject().SetPosition(layout == Layout::oneBtn ? kCenter : kRight);
    m_buttonNegative->GetObject().SetPosition(kLeft);
    m_buttonNeutral->GetObject().SetPosition(kCenter);
    m_buttonNegative->SetActive(layout != Layout::oneBtn);
    m_buttonNeutral->SetActive(layout == Layout::threeBtn);
}

void CanvasAlertCommon::OnUpdate()
{
    if (const std::string& logs = Service<AlertLog>().Logs; _scrollRect && logs != oldLogs) {
        oldLogs = logs;
        _detail->SetText(logs);
        Start(ScrollToEnd());
    }
    GetObject().MoveToFront();
}

Routine CanvasAlertCommon::ScrollToEnd()
{
    for (int frame = 0; frame < kFramesBeforeScroll; ++frame) {
        co_await NextFrame();
    }
    _scrollRect->Content().SetHeight(_detail->PreferredHeight());
    _scrollRect->ScrollTo(_scrollRect->Range());
}

void DialogManager::NetworkErrorDialog(std::string title, std::string message, std::string button,
                                       std::function<void()> onClosed)
{
    using Kind = CanvasAlertBase::AlertEventType;
    Object& dialog = Resources::Instantiate(CanvasAlertBase::PathCanvasAlertCommon);
    dialog.Get<CanvasAlertCommon>()->SetParams({
        .title = std::move(title),
        .detail = std::move(message),
        .callback =
            [onClosed = std::move(onClosed)](Kind kind) {
                if (kind == Kind::Positive) {
                    onClosed();
                }
            },
        .positive = std::move(button),
    });
}

} // namespace Lumbra::Desktop
