#pragma once

#include "engine/graph/StateAction.h"

#include <string>

class PVN_WinConditionBoard;

/// The steps of the graph that runs the board of conditions.
namespace PVN_WinConditionBoardAction {

class PVN_WinConditionBoardActionBase : public StateAction {
protected:
    PVN_WinConditionBoard& Board() const;
    /// Asks the server to end the battle. Sends `granted` if it agrees, and else "cancel".
    Routine RequestEnd(std::string path, bool isWin, std::string granted);
};

/// Puts the confirmation away.
class Startup : public PVN_WinConditionBoardActionBase {
    void OnEnter() override;
};

/// Asks the player to confirm.
class RetireCheckIn : public PVN_WinConditionBoardActionBase {
    void OnEnter() override;
};

/// Ends with "retire" or "cancel".
class RequestRetire : public PVN_WinConditionBoardActionBase {
    void OnEnter() override { Start(RequestEnd("pvn_api/resign_fact", false, "retire")); }
};

/// Ends with "win" or "cancel".
class RequestWin : public PVN_WinConditionBoardActionBase {
    void OnEnter() override { Start(RequestEnd("pvn_api/force_win_fact", true, "win")); }
};

/// Hands back to the screen.
class Close : public PVN_WinConditionBoardActionBase {
    void OnEnter() override;
};

} // namespace PVN_WinConditionBoardAction
