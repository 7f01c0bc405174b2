#include "campaign/scene/ScreenBuilder.h"
#include "campaign/screen/LoadingTipsText.h"

namespace SingleCampaign {

LoadingTipsText& BuildLoadingTips(Builder cover, const Place& place)
{
    const Builder label = cover.Label("loading_tips_text", place, "", Theme::Text.Wrapped());
    auto& tips = label.Add<LoadingTipsText>();
    tips.LabelText = label;
    tips.TipsTexts = {
        "スキルを長押しすると\\n効果を確かめられます。",
        "敵をタップすると狙いを定められます。\\n仲間と同じ敵を狙いましょう。",
        "仲間に続けて攻撃すると連撃になり、\\n攻撃力が上がります。",
        "協撃ゲージが満ちたら「協撃」を。\\n同じ属性の武将がそろうと大技が出ます。",
        "SPは時間とともに回復します。",
    };
    return tips;
}

} // namespace SingleCampaign
