#pragma once

#include "engine/scene/Component.h"

inline namespace Engine {
class Button;
class Label;
} // namespace Engine

/// The prompt that names the size of a download and asks whether to begin it.
class ResourcesDownloadCheck : public Component {
public:
    /// Shows the prompt. It hides itself on yes, and stays on no.
    void Initialize(double bytes, std::function<void()> onYes, std::function<void()> onNo);

    Ref<Label> m_txtFileSize;
    Ref<Button> m_btnYes;
    Ref<Button> m_btnNo;
};
