#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

#include <optional>

inline namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Lumbra::Desktop {

/// A dialog drawn inside the game's own canvas. It lives until one of its buttons is pressed.
class CanvasAlertBase : public Component {
public:
    static constexpr char PathCanvasAlertCommon[] = "Prefab/CanvasAlertCommon";
    static constexpr char PathCanvasAlertSound[] = "Prefab/CanvasAlertSound";
    static constexpr char PathCanvasAlertWindow[] = "Prefab/CanvasAlertWindow";

    /// Which button was pressed; `Cancel` is the close button.
    enum class AlertEventType { Positive = 1, Negative, Neutral, Cancel };
    using MyCallback = std::function<void(AlertEventType)>;

    /// A text that is left out stays as the template has it.
    struct Params {
        std::optional<std::string> title;
        std::optional<std::string> detail;
        bool canCancel = false;
        MyCallback callback;
        std::optional<std::string> positive;
        std::optional<std::string> negative;
        std::optional<std::string> neutral;
    };

    virtual void SetParams(const Params& params);
    void addCallback(MyCallback callback);
    /// Calls every callback, in the order added, and closes the dialog.
    void pushButton(AlertEventType kind);

    Ref<Label> _title;
    Ref<Button> m_buttonClose;
    /// A dialog may lack any of these three.
    Ref<Button> m_buttonPositive;
    Ref<Button> m_buttonNegative;
    Ref<Button> m_buttonNeutral;

protected:
    void OnCreate() override;

private:
    Event<AlertEventType> callbacks;
};

/// The dialog whose three buttons stay where its template has them.
class CanvasAlertWindow : public CanvasAlertBase {};

} // namespace Lumbra::Desktop
