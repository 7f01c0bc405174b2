#pragma once

#include "engine/data/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <vector>

class JsonHolder;

/// Greets the members of the own guild who join the fight, one after another.
class ParticipatingCutinController : public Component {
public:
    /// Greets those who were absent in the context before; the first one greets nobody.
    void checkPlay(const JsonObject& context);

    Ref<JsonHolder> jsonHolder;
    /// Holds the picture and the name.
    Ref<Object> panel;
    Ref<Image> cutin;
    Ref<Label> userName;

private:
    struct MemberCntx {
        int uid = 0;
        std::string name;
        int heroCardId = 0;

        bool operator==(const MemberCntx&) const = default;
    };

    Routine playAll(std::vector<MemberCntx> newcomers);
    Routine FadeTo(double alpha);

    std::vector<MemberCntx> absent;
    RoutineHandle playCutin;
};
