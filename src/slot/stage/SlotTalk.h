#pragma once

#include "engine/data/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/TextureLoader.h"

class VarothSlotController;

/// A character's lines at the reel stops of one spin. It stays until the next spin begins.
class SlotTalk : public Component {
public:
    void Initialize(VarothSlotController& controller, std::string_view script);
    void Close();

    Ref<Object> m_goWindowMessage;
    Ref<Object> m_goWindowName;
    Ref<Label> m_txtMessage;
    Ref<Label> m_txtName;
    Ref<Image> m_imgChara;

private:
    void Say(const JsonObject& entry);
    Routine ShowPicture(std::string fileName);

    Ref<VarothSlotController> m_slotController;
    Ref<SingleCampaign::TextureLoader> m_textureLoader;
    RoutineHandle pictureLoad;
};
