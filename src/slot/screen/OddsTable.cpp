/*
 * Builds a row for each entry of the odds and shows its prizes multiplied by the bet rate.
 * Initialize replaces the old rows and ends in SetRate. As each row keeps its prize at rate 1,
 * SetRate can be called again on its own whenever the rate changes.
 */
#include "slot/screen/OddsTable.h"

#include "foundation/defines/GlobalDefine.h"
#include "slot/SlotPictures.h"

namespace {

constexpr int kCachedPictures = 30;

} // namespace

void OddsSubBanner::Set(int rate) const
{
    // Multiplied in 64 bits, since a rate of 50 on a prize of 50,000,000 gives 2,500,000,000, more
    // than a 32-bit int holds.
    m_txtMedalNum->SetText(std::to_string(std::int64_t{rate} * m_iMedalNum));
    m_txtChangeItemNum->SetText(std::to_string(std::int64_t{rate} * m_iItemNum));
}

void OddsTable::Initialize(const JsonArray& odds, const SpritePtr& medal, const SpritePtr& item,
                           int rate)
{
    auto& loader = SingleCampaign::TextureLoader::Create("oddstable", kCachedPictures);
    const std::string host = Lumbra::GlobalDefine::CreateConnectionUrl("");
    m_goContents->DestroyChildrenNow();
    // The list refers to the rows just destroyed, so it has to be emptied with them before SetRate
    // walks it again.
    banner_list.clear();
    for (const JsonObject& entry : odds.Objects()) {
        OddsSubBanner& banner =
            *m_goContents->AddChild("OddsRow", m_prefBanner).Get<OddsSubBanner>();
        const std::vector<std::string> symbols = entry.GetArray("symbols").Strings();
        // The row's images are fixed in number: with three images and two symbols the third is
        // switched off, and symbols beyond the last image are left out.
        for (std::size_t i = 0; i < banner.m_imgArr.size(); ++i) {
            Image& image = *banner.m_imgArr[i];
            image.SetActive(i < symbols.size());
            if (i < symbols.size()) {
                loader.LoadSprite(host, SlotPictures::kSymbolFolder, symbols[i], image,
                                  [shown = &image](SpritePtr sprite) { shown->SetSprite(sprite); });
            }
        }
        if (medal) {
            banner.m_imgMedal->SetSprite(medal);
        }
        if (item) {
            banner.m_imgItem->SetSprite(item);
        }
        banner.m_iMedalNum = entry.GetObject("prize").GetInt("medal_num");
        banner.m_iItemNum = entry.GetObject("prize").GetInt("item_num");
        banner_list.emplace_back(banner);
    }
    SetRate(rate);
}

void OddsTable::SetRate(int rate) const
{
    for (const Ref<OddsSubBanner>& banner : banner_list) {
        banner->Set(rate);
    }
}
