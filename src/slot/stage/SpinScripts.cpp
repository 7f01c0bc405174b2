/*
 * Turns a spin's script into motions on the stage. SlotBattle listens for the stop button, picks
 * the orders of that stop and runs one Follow routine for each of three characters, until the
 * completed round removes it. MagicCircle registers its steps with the controller in advance.
 */
#include "slot/stage/SpinScripts.h"

#include "slot/VarothSlotController.h"
#include "slot/stage/SlotJobControll.h"

void SlotBattle::Initialize(VarothSlotController& controller, const JsonObject& battle)
{
    controller.OnRoundCompleted.Add(this, &SlotBattle::Remove);
    controller.OnStopButtonPushed.Add(this, [this, &controller, battle](int stop) {
        GiveOrders(controller, battle.GetObject(fmt::format("stop{}", stop)), stop);
    });
}

void SlotBattle::GiveOrders(const VarothSlotController& controller, const JsonObject& orders,
                            int stop)
{
    // An order still waiting out its delay is dropped, or its motion would play over the new
    // stop's.
    StopAllRoutines();
    Start(Follow(orders.GetObject("player"), controller.m_jobController, false));
    // The enemy makes its entrance at stop 0; at later stops a job ID merely goes to SetJobMstId.
    Start(Follow(orders.GetObject("enemy"), controller.m_jobEnemy, stop == 0));
    Start(Follow(orders.GetObject("supporter"), controller.m_jobSupporter, false));
}

// Takes the order by value, since the routine outlives the caller's temporary during the delay.
Routine SlotBattle::Follow(JsonObject order, Ref<SlotJobControll> character, bool appears)
{
    if (const std::string jobId = order.GetString("job_mst_id"); !jobId.empty()) {
        appears ? character->Appear(jobId) : character->SetJobMstId(jobId);
    }
    if (order.ContainsKey("delay")) {
        co_await Wait(Seconds(order.GetFloat("delay")));
    }
    if (order.ContainsKey("motion")) {
        character->PlayAnimation(order.GetString("motion"));
    }
}

void MagicCircle::SetMagicCircle(VarothSlotController& controller, const JsonArray& entries)
{
    for (const JsonObject& entry : entries.Objects()) {
        if (const int step = entry.GetInt("effect_type"); step > 0) {
            controller.AtStop(entry.GetInt("stop_no"), this, [this, step] {
                m_animMagicCircle->Play(fmt::format("step{}", step), 0);
            });
        }
    }
}
