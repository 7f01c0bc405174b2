#pragma once

#include "engine/scene/Object.h"

class OmikujiCollect;

/// The fortune that leaps from an opened chest and arcs to its icon on the run meter.
class OmikujiGetBall : public Component {
public:
    void Init(Ref<Object> icon, Ref<OmikujiCollect> run) { Start(Fly(icon, run)); }

    Template GetEffectPref;

private:
    Routine Fly(Ref<Object> icon, Ref<OmikujiCollect> run);
};
