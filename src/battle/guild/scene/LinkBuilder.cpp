#include "battle/guild/scene/LinkBuilder.h"

#include "battle/guild/link/JsonHolder.h"
#include "battle/guild/link/JsonHolderAction.h"
#include "battle/guild/scene/GuildScene.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "engine/graph/StateGraph.h"

namespace {

/// Long enough for a skill and its message to play out.
constexpr Seconds kAutoPlayPace = 5s;

/// Every branch returns to "Startup", whose reading of the setting is what lets it lapse.
void BuildAutoPlay(StateGraph& graph, const Main& main, const JsonHolder& link)
{
    using namespace JsonHolderAction;
    // The points are -1 until the first redraw, which would look like a reason to draw a fortune.
    // A player who is down can do nothing but recover, which is left to the player.
    const auto canAct = [&main, &link] {
        return main.IsNormalMode && main.sp >= 0 && main.hp > 0 && !link.battle_finished();
    };
    graph.State("Startup").Do<Startup>().On("manual", "IdleManual").On("auto_play", "IdleAuto");
    graph.State("IdleManual").Do<IdleManual>().On("auto_play", "IdleAuto");
    graph.State("IdleAuto")
        .Do<IdleAuto>()
        .Wait(kAutoPlayPace)
        .On("manual", "IdleManual")
        .ThenIf(canAct, "SkillUse")
        .Then("Startup");
    graph.State("SkillUse")
        .Do<SkillUse>()
        .On("skill_charge", "SkillFill")
        .On("sp_charge", "SpCharge")
        .Then("Startup");
    graph.State("SkillFill").Do<SkillFill>().Then("Startup");
    graph.State("SpCharge").Do<SpCharge>().Then("Startup");
}

} // namespace

void BuildLink(const GuildScene& scene)
{
    scene.link.MainClass = scene.main;
    scene.link.uiObjects = scene.screen;
    BuildAutoPlay(scene.link.GetObject().Add<StateGraph>(), scene.main, scene.link);
}
