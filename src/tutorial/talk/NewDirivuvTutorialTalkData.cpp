/*
 * Holds the whole tutorial as one constant table of steps and hands it out as a read-only view.
 * Entries made by Play have no face, so IsTalk() is false for them and they run as timed scenes;
 * the others name a face and are lines of the navigator. The order of the table is the order of
 * play, and some entries lean on the one before: a line with keepsFront needs its predecessor to
 * have brought something in front of the shade.
 */
#include "tutorial/talk/NewDirivuvTutorialTalkData.h"

#include <array>

namespace {

using namespace Tutorial;
using enum Tutorial::Action;
using Face = SorneFaceType;
using Step = NewDirivuvTutorialTalkData;

// Leaves face at None, which is what makes IsTalk() false. Play(PlayerEnters, 2s) is thus a scene
// of two seconds without text or focus. A talk line that needs an action sets it itself, as the
// one with FillGauge does; its 0.5s is then the time in which it refuses taps.
constexpr Step Play(Action action, Seconds time)
{
    // Designated initializers must follow the order in which the struct declares its fields, here
    // and in the table, so moving a field there stops this from compiling.
    return {.action = action, .animePlayTime = time};
}

/// The talk box holds three rows of fourteen characters. Words in brackets are stressed.
constexpr std::array kScript = std::to_array<Step>({
    Play(PlayerEnters, 2s),
    {.face = Face::Smile_big, .text = "お待ちしておりました、殿！\n案内役の[小鈴]と申します。"},
    {.face = Face::Smile_normal,
     .text = "今日は殿の初陣。\n戦いかたをお教えしますね。\nさあ、進みましょう！"},

    Play(FirstWave, 1.5s),
    {.face = Face::Serious,
     .text = "敵の足軽です！\n下の[スキル]をタップして\n斬りかかりましょう。",
     .focus = Focus::FirstSkill},
    Play(AttackSoldier, 3s),
    {.face = Face::Smile_big,
     .text = "お見事！\n足もとの[赤い帯]が敵の体力。\nなくなれば撃破です。"},
    {.face = Face::Smile_normal,
     .text =
         "本番ではスキルを使うと[SP]が\n減り、時がたてば戻ります。\n今日は減らないのでご安心を。",
     .picture = "sp"},
    {.face = Face::Smile_normal,
     .text = "使ったスキルには[待ち時間]が\nあります。その間は、ほかの\nスキルで攻めましょう。",
     .picture = "wait"},
    {.face = Face::Smile_strong,
     .text = "SPを多く使うスキルほど強力。\n本番ではスキルの[長押し]で\n効果を確かめられます。"},
    {.face = Face::Serious,
     .text = "では、[炎のスキル]で\nとどめを刺しましょう！",
     .focus = Focus::SecondSkill},
    Play(AttackSoldier, 4s),
    {.face = Face::Smile_big, .text = "やりました！\n敵を倒すと[銭]と[経験値]が\n手に入ります。"},
    {.face = Face::Smile_normal,
     .text = "敵を全て倒すと次の[WAVE]へ。\n最後のWAVEを制すれば\n討伐成功です。"},

    Play(BossWave, 7s),
    {.face = Face::Worry,
     .text = "ひゃあっ！\nて、敵の[大将]です！",
     .picture = "danger",
     .motion = Motion::Shake},
    {.face = Face::Serious, .text = "ひるんではなりません。\n[風のスキル]で先手を\n取りましょう！"},
    {.face = Face::Serious, .focus = Focus::ThirdSkill},
    Play(AttackBoss, 2.5s),
    Play(BossAttacks, 2.5s),
    {.face = Face::Cry,
     .text = "殿ーっ！\n[青い帯]の体力が尽きると\n倒れてしまいます！",
     .action = PlayerPants,
     .feeling = Feeling::Sweat,
     .motion = Motion::Shake},
    {.face = Face::Worry,
     .text = "おひとりでは、とても…。\nどなたか、お助けください！",
     .feeling = Feeling::Sweat},

    Play(AlliesJoin, 6s),
    {.face = Face::Smile_big,
     .text = "援軍です！ 傷も癒えました！\n共闘進撃では[五人]まで\n一緒に戦えるのです。",
     .feeling = Feeling::Sparkle},
    {.face = Face::Smile_strong, .text = "強敵には、皆で力を合わせる\n[協撃]で挑みましょう。"},
    {.face = Face::Smile_normal, .text = "こちらが[協撃ゲージ]です。", .focus = Focus::Gauge},
    {.face = Face::Smile_normal,
     .text = "スキルを使うたびに\n少しずつ、たまっていきます。",
     .keepsFront = true},
    {.face = Face::Smile_big,
     .text = "今日は特別に、\n私が満たしてさしあげます。\nえいっ！",
     .action = FillGauge,
     .animePlayTime = 0.5s,
     .keepsFront = true,
     .picture = "full",
     .motion = Motion::Jump},
    {.face = Face::Smile_strong,
     .text = "[協撃]のボタンが灯りました。\nこれを押して、ともに戦う\n[武将]を選んでください！",
     .action = OfferJointAttack,
     .animePlayTime = 1s},
    {.face = Face::Smile_strong, .animePlayTime = 0.5s, .focus = Focus::JoinButton},
    {.face = Face::Smile_strong, .action = OfferGenerals, .focus = Focus::General},

    Play(JointAttack, 45s),
    {.face = Face::Smile_big,
     .text = "やりました、殿！\n大将を討ち取りました！",
     .motion = Motion::Jump},
    {.face = Face::Smile_normal,
     .text = "加わった武将が順に技を\n放つのが協撃。仲間が始めたら\n殿もお続きください！"},
    {.face = Face::Smile_strong,
     .text = "そして[同じ属性]の武将が\nそろうと、今のような\n[大技]が出るのです！",
     .motion = Motion::Jump},
    {.face = Face::Smile_normal,
     .text = "敵が多いときは、\n敵をタップして[狙い]を定め、\n仲間と同じ敵を狙うのです。"},
    {.face = Face::Smile_normal,
     .text = "仲間に続けて攻撃すれば[連撃]。\nつなぐほど、攻撃力が\n上がっていきます。"},
    {.face = Face::Serious,
     .text = "本番には[制限時間]があります。\n左上の時計と仲間の体力にも\n気を配ってくださいね。"},
    {.face = Face::Smile_big,
     .text = "手ほどきは、これでおしまい。\n殿のご武運を\nお祈りしております！"},
    Play(QuestClear, 50s),
});

} // namespace

// The view points into a constant with static storage, and the texts are views of literals, so
// callers may keep the span or references to its steps for as long as the program runs.
std::span<const NewDirivuvTutorialTalkData> NewDirivuvTutorialTalkData::Script()
{
    // The length comes from the table itself, so a step can be added or taken out without a count
    // to adjust.
    return kScript;
}
