#pragma once

#include "support/SceneTest.h"
#include "support/UiDriver.h"

class JsonHolder;
class Main;
class UIBtnObjects;

/// The real guild battle against a server that answers with `context` as it is at that moment.
///
/// The player, 1, is first of the own vanguards 1 to 3, with 4 in the rear; the enemy's are 11 to
/// 15, with 16 in the rear. The clock stands still.
class GuildTest : public SceneTest {
protected:
    static constexpr std::int64_t kNow = 1'700'000'000;
    static constexpr Seconds kPollInterval = 2s;

    GuildTest();

    /// A server time.
    static double InSeconds(int seconds) { return static_cast<double>(kNow + seconds) * 1000; }
    static JsonObject Card(int id, int cost);

    /// Changes a value of the context by its path, such as "status/player/hp".
    void Put(std::string_view path, JsonValue value);
    /// Moves a member of a side, "lhs" or "rhs", to a row and a rank.
    void Seat(const std::string& side, int uid, int row, int rank);

    /// Opens the scene, as "GVG" or as a rule battle, without waiting for the battle.
    void Open(std::string sceneName = "GVG");
    /// Opens it and runs until the battle is built and its parameters have come.
    void Enter(std::string sceneName = "GVG");
    /// Runs until the next refresh has been drawn. An action, if given, comes with it.
    void Poll(JsonObject action = {});

    JsonObject context;
    /// The answer to "get_main_view_json_params".
    JsonObject parameters;
    Ref<JsonHolder> link;
    Ref<Main> main;
    Ref<UIBtnObjects> screen;

private:
    JsonObject Answer();

    JsonObject pendingAction;
};
