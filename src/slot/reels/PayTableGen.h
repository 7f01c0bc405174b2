#pragma once

#include "engine/ui/Label.h"
#include "slot/reels/CustomSlot.h"

namespace Kavrel {

/// One symbol's entry of a pay table. Its two labels are copied for each line of the entry.
class PayTableItem : public Component {
public:
    /// What is said of a symbol that pays something other than balance.
    struct Setting {
        std::string freeSpin = "Free Spin";
        std::string bonus = "Bonus";
        std::string custom = "Custom";
    };

    void Init(const Symbol& symbol, int reelCount, const Setting& setting) const;

    Ref<Image> image;
    Ref<Label> textChain;
    Ref<Label> textPayout;
};

/// Lays out a machine's own pay table, for games that have no server to send them odds.
struct PayTableGen {
    void Generate(CustomSlot& slot) const;

    Ref<Object> targetParent;
    PayTableItem::Setting setting;
};

} // namespace Kavrel
