#pragma once

#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "engine/scene/Component.h"
#include "fortune/IFortuneLink.h"
#include "foundation/presentation/SpMeter.h"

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

private:
    void OnUpdate() override;
    void RequestCount();

    Seconds pollingTime{};
    bool hasUsedOmikuji = false;
};
