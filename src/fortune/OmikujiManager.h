#pragma once

#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "engine/scene/Component.h"
#include "fortune/IFortuneLink.h"
#include "foundation/presentation/SpMeter.h"

#include <functional>

inline namespace Engine {
class Animator;
class Button;
} // namespace Engine

/// The panel in which a player draws a fortune for skill points, once for each opening.
class OmikujiManager : public Component {
public:
    /// Opens the panel, which then asks for the stock every few seconds until it closes or the
    /// battle is over. Once the battle is over it stays closed.
    void OmikujiEnable();
    void OmikujiDisable();
    /// The draw button.
    void omikujiPush();
    /// One draw, whether or not the panel is open or has had its draw.
    Routine omikujiPushRaw();
    /// Leaves the battle for the run in which fortunes are collected.
    void toSololink();
    void ToOmitori() { toSololink(); }

    void OmikujiCount(const std::string& count, const std::string& sp, const std::string& spMax);
    /// Shows the answer to a draw: its slip, or its refusal.
    void OmikujiImgSet(const JsonObject& answer);
    /// Ignores a count that is not a whole number.
    void setOmikujiCntText(const std::string& count);
    void SetInteractable_ToSoloBtn(bool interactable);
    /// Closes the panel and shows the slip, once no cut-in is on the screen.
    void PlayOmikuji();

    /// Carries the server's text of a refused draw, for the battle's error pop-up.
    Event<const std::string&> refused;

    Ref<IFortuneLink> Connector;
    Ref<Object> OmikujiPanel;
    Ref<Label> OmikujiCntText;
    Ref<Button> UseOmikujiBtn;
    Ref<Label> useOmikujiLabel;
    Ref<Object> NothingOmikujiBtn;
    /// May be absent.
    Ref<Button> ToSoloBtn;
    SpMeter spMeter;
    Ref<Animator> omikujiCard;
    Ref<Object> omikujiImg;
    /// Whether a cut-in is on the screen: a slip waits for it to end, and one on show makes way
    /// for one that begins. Empty where the battle has none.
    std::function<bool()> isCutinShowing;

private:
    void OnUpdate() override;
    void RequestCount();
    bool CanDraw() const;
    /// The draw button live, or grey with its label.
    void ShowDrawable(bool canDraw) const;
    /// Shows a waiting slip once the screen is free, and takes one away from a cut-in until it
    /// is free again.
    void ShareTheScreen();

    Seconds pollingTime{};
    bool hasUsedOmikuji = false;
    RoutineHandle drawing;
    /// As the last count told.
    bool arePointsFull = false;
    bool isSlipWaiting = false;
};
