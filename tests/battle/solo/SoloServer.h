#pragma once

#include "battle/solo/scene/SoloScene.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "foundation/RegisterFoundation.h"
#include "support/FakeHttp.h"
#include "support/SampleContent.h"

/// Registers the solo battle and has `http` answer it as the scene tests and the benchmarks script
/// it: every refresh gives `context`, and the steps of `next` if there are any, which it takes.
inline void ServeSolo(FakeHttp& http, const JsonObject& context, JsonArray& next)
{
    Lumbra::RegisterFoundation();
    Scenes::Register("Webview", [](Object&) {});
    RegisterSolo();
    http.On("img/*").Reply(SampleContent::Png());
    http.On("js/util/enemy_rect.json").Reply("[{}]");
    http.On("js/util/sol_rect.json").Reply(*Resources::FindText("Text/sol_rect"));
    http.On("solo/*").Reply("{}");
    // An id that must be escaped in the queries that carry it.
    http.On("solo/get_main_view_json_params").Reply(R"({"result":
        {"battle_num": "3", "solo_data_id": "4&", "polling_interval_time": 1}})");
    http.On("solo/refresh_fact").Handle([&context, &next](const auto&) {
        JsonObject answer{{"afterContext", context}};
        if (next) {
            answer.Set("delta", std::exchange(next, {}));
        }
        return answer;
    });
}
