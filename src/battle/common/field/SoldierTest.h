#pragma once

#include "engine/scene/Object.h"
#include "foundation/presentation/FrameOrder.h"
#include "foundation/presentation/SoldierSheet.h"

/// Dresses a figure in one fixed sheet, for trying out a frame table without a server.
class SoldierTest : public Component {
public:
    Ref<Object> Job;
    /// The frame table, as the server would send it.
    std::string JSON;

private:
    void OnStart() override
    {
        const auto table = SoldierRect::ReadTable(JsonArray::Parse(JSON));
        if (const auto sheet = SoldierSheet::Load("job003", table); sheet.isFound) {
            FrameOrder& frames = *Job->Get<FrameOrder>();
            frames.Sol = sheet.frames;
            frames.SP_R = Job->Get<SpriteRenderer>();
        }
    }
};
