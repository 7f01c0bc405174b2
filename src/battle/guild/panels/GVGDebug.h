#pragma once

#include "battle/guild/panels/GuildPanelLink.h"
#include "engine/scene/Component.h"

/// A developer's panel that ends the battle either way. It hides itself when it is created.
class GVGDebug : public Component {
public:
    void Win() { m_jsonHolder->ForceResult(true); }
    void Lose() { m_jsonHolder->ForceResult(false); }
    void Close() const { SetActive(false); }

    Ref<IGuildPanelLink> m_jsonHolder;

private:
    void OnCreate() override { Close(); }
};
