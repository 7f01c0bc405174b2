/*
 * Carries out the graph's steps on the board that shares its object. A step ends with Finish or
 * with a named event, and the graph picks the next state from that.
 */
#include "battle/guild/panels/PVN_WinConditionBoardAction.h"

#include "battle/guild/panels/PVN_WinConditionBoard.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/net/WWWClient.h"

namespace PVN_WinConditionBoardAction {

PVN_WinConditionBoard& PVN_WinConditionBoardActionBase::Board() const
{
    return *GetObject().Get<PVN_WinConditionBoard>();
}

// The strings are taken by value because the coroutine outlives the call that started it.
Routine PVN_WinConditionBoardActionBase::RequestEnd(std::string path, bool isWin,
                                                    std::string granted)
{
    Board().SetButtonsUsable(false);
    const JsonObject answer =
        co_await WWWClient::GetJson(Lumbra::GlobalDefine::CreateConnectionUrl(path));
    Board().SetButtonsUsable(true);
    if (answer.GetBoolean("result")) {
        Board().m_jsonHolder->ForceResult(isWin);
        Send(granted);
    } else {
        Send("cancel");
    }
}

void Startup::OnEnter()
{
    Board().m_goRetireCheck->SetActive(false);
    Finish();
}

void RetireCheckIn::OnEnter()
{
    Board().m_goRetireCheck->SetActive(true);
    Finish();
}

void Close::OnEnter()
{
    // Calls a copy, so the function survives if the board's own is replaced while it runs.
    if (const std::function<void()> finished = Board().OnFinishedEvent) {
        finished();
    }
}

} // namespace PVN_WinConditionBoardAction
