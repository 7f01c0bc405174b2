#pragma once

#include "battle/pvp/scene/DuelScene.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "foundation/RegisterFoundation.h"
#include "support/FakeHttp.h"
#include "support/SampleContent.h"

/// Registers the duel and has `http` answer it as the scene tests and the benchmarks script it:
/// every refresh gives `context` and takes the `actions` gathered since the last.
inline void ServeDuel(FakeHttp& http, const JsonObject& context, JsonArray& actions)
{
    Lumbra::RegisterFoundation();
    RegisterDuel();
    Scenes::Register("Webview", [](Object&) {});
    http.On("js/util/sol_rect.json").Reply(*Resources::FindText("Text/sol_rect"));
    http.On("img/*").Reply(SampleContent::Png());
    http.On("pvp/*").Reply("{}");
    http.On("pvp/get_main_view_json_params")
        .Reply(R"({"result": {"polling_interval_time": 2, "skill_popup_wait_time": 4}})");
    http.On("pvp/refresh_fact").Handle([&context, &actions](const auto&) {
        return JsonObject{{"afterContext", context}, {"delta", std::exchange(actions, {})}};
    });
}
