#include "foundation/defines/TipsDataStore.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <array>
#include <span>

namespace Lumbra {
namespace {

// The closing line feeds keep the first line of every tip at one height.
constexpr std::array kSoloTips{
    "進軍では、弱点属性の武将が\n"
    "たくさんいると有利になるよ☆\n\n",
    "他の人の進軍に共闘すると\n"
    "共闘ガチャ券がもらえるよ♪\n\n",
    "共闘ガチャ券では、強化素材が\n"
    "手に入りやすいよ♪たくさん共闘して\n"
    "どんどん武将を強化しちゃお☆\n",
    "進軍で同じ敵将を何回も倒すと\n"
    "豪華な報酬が手に入るよ♪\n"
    "敵将も強くなるけど頑張ろ☆\n",
    "秘境探索でもレベルがアップするよ♪\n"
    "上手く活用して効率よく\n"
    "レベルを上げよう！\n",
};

constexpr std::array kGvgTips{
    "気絶したユニットに、HP回復スキルを\n"
    "使うと効果が下がるよ！\n"
    "気絶する前に回復してあげよ☆\n",
    "攻城モードでは、城HPが少なくなると\n"
    "後衛がSPを100消費して\n"
    "トドメの大砲を放てるよ！\n",
    "蘇生モードは、前衛の復活が\n"
    "早いほど終了が早まるよ☆\n\n",
    "蘇生モードでは、前衛/後衛に関わらず\n"
    "前衛ユニットのHPを回復できるよ！\n\n",
    "城HPは、軍団Lvが高いほど\n"
    "高くなるよ！合戦で武功を稼いで\n"
    "落城を防ごう！\n",
    "城の防御力は、後衛の総防御力と\n"
    "軍団員の人数で決まるよ！\n"
    "後衛さん強化頑張れ☆\n",
};

constexpr std::array kPvpTips{
    "敵ユニットを気絶させると\n"
    "気絶ボーナスを獲得できるよ☆\n\n",
    "瞬決戦のSPの上限は300だよ!\n"
    "残りのSPに気を付けながら戦おう!\n\n",
    "瞬決戦は1対2や1対3などの人数でも\n"
    "戦うことができるよ☆\n\n",
    "瞬決戦で勝利するには\n"
    "コンボが重要だよ!\n"
    "みんなで協力してコンボ数を稼ごう!\n",
};

constexpr std::array kGvcTips{
    "気絶するとスキルでは回復できず、\n"
    "自分自身でしか蘇生できなくなるよ！\n"
    "前衛さんが気絶する前に回復してあげてね☆\n",
    "討伐戦では敵をターゲットできるよ☆\n"
    "敵の弱点属性となるスキルを積極的に使って\n"
    "大ダメージを狙ってね！\n",
    "討伐戦では合戦よりもコンボの重要性が\n"
    "すご～く大きくなっているよ☆\n"
    "みんなで協力してコンボを積み上げてね！\n",
    "討伐戦ではSPが一定時間ごとに自動回復するよ\n"
    "最大値を超えては回復しないから\n"
    "たまっていたらどんどん消費しよう！\n",
    "討伐戦では奥義の準備時間や効果時間が\n"
    "合戦とは異なるよ！奥義を使って攻略スピードを上げていこう！\n",
    "討伐戦は、最大20人まで参加できるよ\n"
    "参加人数が多ければ多いほど戦況が有利になり、攻略スピードが上がるよ☆\n",
};

std::string PickOne(std::span<const char* const> tips)
{
    return tips[Random::Int(0, static_cast<int>(tips.size()))];
}

} // namespace

std::string TipsDataStore::GetTips(ETipsTypes kind)
{
    switch (kind) {
    case ETipsTypes::Solo:
        return PickOne(kSoloTips);
    case ETipsTypes::Gvg:
        return PickOne(kGvgTips);
    case ETipsTypes::Pvp:
        return PickOne(kPvpTips);
    case ETipsTypes::Gvc:
        return PickOne(kGvcTips);
    }
    Log::Error("invalid tip type is {}", static_cast<int>(kind));
    return {};
}

} // namespace Lumbra
