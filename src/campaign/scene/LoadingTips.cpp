/*
 * Fills the loading cover with a title, a spinner and a panel of play tips, and returns the
 * component that holds the tips and the label to write them in; the label stays empty until that
 * component sets it.
 */
#include "campaign/scene/ScreenBuilder.h"
#include "campaign/screen/LoadingTipsText.h"

namespace SingleCampaign {

LoadingTipsText& BuildLoadingCover(Builder cover)
{
    cover.Title("Title", Centered(420, 96).Moved(0, 220), "出陣準備");
    cover.Spinner("Spinner");
    const Builder label = cover.Panel("Tips", Centered(580, 220).Moved(0, -240))
                              .Label("loading_tips_text", Fill(36), "", Theme::Text.Wrapped());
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
