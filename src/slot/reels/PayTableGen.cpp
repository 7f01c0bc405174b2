/*
 * Builds a pay table by adding one item per symbol below a parent object, after destroying the
 * items of an earlier run. Each item uses its two labels as models and copies them beside
 * themselves for every text it shows. Without a parent nothing happens, and the slot is not
 * validated either.
 */
#include "slot/reels/PayTableGen.h"

#include <algorithm>

namespace Kavrel {

namespace {

void AddCopy(const Label& label, std::string text)
{
    const Object& model = label.GetObject();
    model.Copy(model.Parent()).Get<Label>()->SetText(std::move(text));
}

} // namespace

void PayTableItem::Init(const Symbol& symbol, int reelCount, const Setting& setting) const
{
    image->SetSprite(symbol.sprite);
    switch (symbol.payType) {
    case Symbol::PayType::Normal:
        // Bounded by both the reels and the pays: 5 reels and 4 pays give the lengths 1 to 4. A
        // length that pays 0 gets no line.
        for (int chains = 1; chains <= std::min<int>(reelCount, symbol.pays.size()); ++chains) {
            if (const int pay = symbol.GetPayAmount(chains); pay != 0) {
                AddCopy(*textChain, std::to_string(chains));
                AddCopy(*textPayout, std::to_string(pay));
            }
        }
        break;
    case Symbol::PayType::FreesSpin:
        AddCopy(*textChain, setting.freeSpin);
        break;
    case Symbol::PayType::Bonus:
        AddCopy(*textChain, setting.bonus);
        break;
    case Symbol::PayType::Custom:
        AddCopy(*textChain, setting.custom);
        break;
    }
    // Hidden only after the copying, so that the models do not show beside their copies.
    textChain->SetActive(false);
    textPayout->SetActive(false);
}

void PayTableGen::Generate(CustomSlot& slot) const
{
    if (!targetParent) {
        return;
    }
    slot.Validate();
    for (const Ref<PayTableItem>& item : targetParent->GetAllBelow<PayTableItem>()) {
        item->GetObject().DestroyNow();
    }
    for (const Ref<Symbol>& symbol : slot.symbolManager->symbols) {
        const Object& item = targetParent->AddChild("PayTableItem", slot.skin.paytableItem);
        item.Get<PayTableItem>()->Init(*symbol, slot.config.reelLength, setting);
    }
}

} // namespace Kavrel
