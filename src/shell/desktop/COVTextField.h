#pragma once

#include "engine/core/Services.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"

namespace Lumbra::Desktop {

/// Shows the input method's unfinished text, and hides its object once there is none.
class COVTextField : public Component {
public:
    Ref<Label> Text;

private:
    void OnUpdate() override
    {
        const std::string& imePostInput = Service<Input>().Composition();
        if (imePostInput != imePreInput) {
            imePreInput = imePostInput;
            Text->SetText(imePostInput);
            SetActive(!imePostInput.empty());
        }
    }

    std::string imePreInput;
};

} // namespace Lumbra::Desktop
