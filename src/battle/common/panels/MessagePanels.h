#pragma once

#include "battle/common/panels/ChatManager.h"
#include "battle/common/panels/GVGBattleLogManager.h"
#include "battle/common/panels/GVGChatManager.h"

// Each builds a hidden window, "ChatPanel" or "LogPanel", that loads its list when it is shown.

GVGChatManager& BuildChatPanel(Builder parent, const Ref<IPanelLink>& link);
GVGBattleLogManager& BuildLogPanel(Builder parent, const Ref<IPanelLink>& link);
/// The buttons that lead from one of those two to the other; the battle wires them.
Builder BuildLogTab(Builder chatPanel);
Builder BuildChatTab(Builder logPanel);

/// The battle is left to set `request` and `post`. The own posts are those of `playerId`.
ChatManager& BuildSlidingChat(Builder parent, std::function<int()> playerId);
SlidingList& BuildSlidingLog(Builder parent, SlidingList::Request request,
                             const SlidingList::Rules& rules = SlidingList::kLog);
