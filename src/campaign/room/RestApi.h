#pragma once

#include "engine/data/Json.h"
#include "engine/scene/Component.h"

/// The battle's HTTP requests. They are routines of their owner; one that fails asks the player
/// whether to send it again or to leave the battle.
namespace SingleCampaign::RestApi {

/// A ModelError from the handler makes the answer a failure. A page is shown in the web view.
/// The routine ends once the answer is handled or has failed.
RoutineHandle GetJson(Component& owner, std::string_view path,
                      std::function<void(const JsonObject&)> handler);
void GetText(Component& owner, std::string_view path,
             std::function<void(const std::string&)> handler);

/// Drops every request that the scene still awaits, as the quest does at its end: none hands its
/// answer on or opens its error dialog, and the error dialog that one has open closes.
void DropUnanswered();

/// Leaves the battle for the campaign's top page.
void emergencyEscape();
/// Leaves the battle for the title screen.
void emergencyEscapeForTitle();

inline constexpr char kEscapeLabel[] = "進撃TOPに戻る";

} // namespace SingleCampaign::RestApi
