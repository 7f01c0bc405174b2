#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tutorial/talk/NewDirivuvTutorialTalkData.h"

#include <map>

inline namespace Engine {
class Animator;
}

namespace Tutorial {

/// The navigator with her words and the picture that goes with them.
class TalkBox : public Component {
public:
    void Show(const NewDirivuvTutorialTalkData& line);

    Ref<Label> txtSerifu;
    Ref<Image> imgSorne;
    Ref<Image> imgFukidasi;
    /// On the frame around the text.
    Ref<Animator> animator_textWindow;
    Ref<Animator> animator_sorne;
    std::map<Feeling, Ref<Object>> sorneParts;
};

} // namespace Tutorial
