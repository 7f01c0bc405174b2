#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/ui/Controls.h"

#include <vector>

/// The menu that slides in from the side. While it is locked its entries do nothing, and they
/// and its opener, which would not move it, look disabled.
class SlotHeaderMenu : public Component {
public:
    void SetLock(bool locked);
    /// Unlocks it and slides it away.
    void Close();

    void OnClickOpener();
    /// Raises one of the entries' events, unless locked.
    void OnClickEntry(const Event<>& entry) const;

    Ref<Object> m_goDispRoot;
    Ref<Button> m_btnOpener;
    std::vector<Ref<Button>> m_btnEntries;
    /// The closed panel's anchored x; the open one stands at 0.
    float CLOSE_POS = 0;
    Seconds MOVE_TIME = 0.2s;
    Event<> OnOpen;
    Event<> OnHelp;
    Event<> OnOddsTable;
    Event<> OnExit;

private:
    void OnStart() override { Close(); }
    void Slide(bool open);

    bool m_bIsOpen = true;
    bool m_bisLock = false;
};
