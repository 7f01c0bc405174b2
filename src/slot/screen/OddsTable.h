#pragma once

#include "engine/data/Json.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

/// One winning combination and its prize.
struct OddsSubBanner : Component {
    void Set(int rate) const;

    std::vector<Ref<Image>> m_imgArr;
    Ref<Image> m_imgMedal;
    Ref<Image> m_imgItem;
    Ref<Label> m_txtMedalNum;
    Ref<Label> m_txtChangeItemNum;
    /// The prize at a bet rate of 1.
    int m_iMedalNum = 0;
    int m_iItemNum = 0;
};

/// A line that names a prize and its amount. The odds table does without it.
struct OddsInfoBanner : Component {
    void Initialize(std::string prizeName, std::string prizeNum) const
    {
        m_textPrizeName->SetText(std::move(prizeName));
        m_textPrizeNum->SetText(std::move(prizeNum));
    }

    Ref<Label> m_textPrizeName;
    Ref<Label> m_textPrizeNum;
};

/// The list of what each combination wins at the current bet rate.
class OddsTable : public Component {
public:
    /// The symbols' pictures must have been saved already: nothing is downloaded here.
    void Initialize(const JsonArray& odds, const SpritePtr& medal, const SpritePtr& item, int rate);
    void SetRate(int rate) const;

    Template m_prefBanner;
    Ref<Object> m_goContents;

private:
    std::vector<Ref<OddsSubBanner>> banner_list;
};
