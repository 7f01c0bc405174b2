#pragma once

#include "battle/raid/scene/RaidScene.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "foundation/RegisterFoundation.h"
#include "support/FakeHttp.h"
#include "support/SampleContent.h"

/// Registers the raid and has `http` answer it as the scene tests and the benchmarks script it:
/// every request gives `stage` and `context`, and every refresh takes the `actions` gathered since
/// the last.
inline void ServeRaid(FakeHttp& http, const JsonObject& stage, const JsonObject& context,
                      JsonArray& actions)
{
    Lumbra::RegisterFoundation();
    RegisterRaid();
    Scenes::Register("Webview", [](Object&) {});
    http.On("js/util/sol_rect.json").Reply(*Resources::FindText("Text/sol_rect"));
    http.On("img/*").Reply(SampleContent::Png());
    http.On("gvc/*").Handle([&stage, &context](const auto&) {
        return JsonObject{{"commonData", stage}, {"afterContext", context}};
    });
    http.On("gvc/refresh_fact").Handle([&context, &actions](const auto&) {
        return JsonObject{{"afterContext", context}, {"delta", std::exchange(actions, {})}};
    });
}
