#pragma once

/// What the current battle action does to one fighter.
struct EffectList {
    /// Clears the four kinds of effect. A kill or a miss is remembered.
    void AllReset() { isAttacked = isDebuffed = isBuffed = isRecovered = false; }

    bool isAttacked = false;
    bool isDebuffed = false;
    bool isBuffed = false;
    bool isRecovered = false;
    bool isKill = false;
    bool isMissed = false;
};
