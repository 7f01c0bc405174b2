#pragma once

#include "battle/common/panels/MessagePanel.h"

/// What has happened in the battle so far, in the server's words.
class GVGBattleLogManager : public MessagePanel {
public:
    GVGBattleLogManager() : MessagePanel({.time = "act_time", .text = "readable_text"}) {}

private:
    void loadLogs() override { connector->GetSituation(Rebuilder()); }
};
