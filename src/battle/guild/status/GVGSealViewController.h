#pragma once

#include "battle/guild/panels/GuildPanelLink.h"
#include "engine/scene/Component.h"

/// Shows a fighter's hero type and seals in its status box.
class GVGSealViewController : public Component {
public:
    /// Loads the pictures, unless it shows these already. That runs on `main`, since the box is
    /// mostly hidden.
    void Boot(Component& main, const Ref<IGuildPanelLink>& holder, int type,
              const std::vector<std::string>& imgList);

    Ref<Image> space;
    Ref<Image> heroType;
    std::vector<Ref<Image>> iconList;

private:
    Routine Load(Ref<IGuildPanelLink> holder);

    int shownType = -1;
    std::vector<std::string> shownNames;
    RoutineHandle loading;
};
