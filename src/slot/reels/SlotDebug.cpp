/*
 * Turns key presses into effects and extra rounds on a slot while debug keys are on; a hit effect
 * is queued as a slot event, so that it takes its turn like a real one.
 */
#include "slot/reels/SlotDebug.h"

#include "engine/core/Services.h"
#include "engine/ui/Input.h"
#include "slot/reels/CustomSlot.h"

#include <algorithm>

namespace Kavrel {

void SlotDebug::OnUpdate(CustomSlot& slot) const
{
    if (!useDebugKeys) {
        return;
    }
    const Input& input = Service<Input>();
    int chains = 0;
    for (const Key key : {Key::F1, Key::F2, Key::F3, Key::F4, Key::F5}) {
        // The counter advances for each key, pressed or not, so F3 stands for 3.
        if (++chains; input.KeyDown(key)) {
            DebugHitEffect(slot, chains);
        }
    }
    if (input.KeyDown(Key::F6)) {
        slot.AddEvent(slot.effects.IlluminateLines(2s, 10));
    }
    if (input.KeyDown(Key::F11)) {
        slot.AddFreeSpin(3);
        slot.SwitchMode();
    }
    if (input.KeyDown(Key::F12)) {
        slot.AddBonus(3);
        slot.SwitchMode();
    }
}

void SlotDebug::DebugHitEffect(CustomSlot& slot, int chains)
{
    const auto& holders = slot.rows[slot.config.hiddenTopRows]->holders;
    const auto* effect =
        slot.effects.GetHitEffect({.hitSymbol = holders[0]->symbol(), .hitChains = chains});
    const Tween sequence = Tween::Sequence(slot);
    // Without an effect the sequence stays empty. On 3 reels, F5 picks the effect for 5 but plays
    // it on 3 holders.
    for (int i = 0; effect && i < std::clamp(chains, 1, slot.config.reelLength); ++i) {
        sequence.Join(effect->Play(*holders[i], i));
    }
    slot.AddEvent(sequence);
}

} // namespace Kavrel
