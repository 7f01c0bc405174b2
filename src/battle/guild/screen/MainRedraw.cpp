// The controller's redraw of the player's status, once for each context.

#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundMapper.h"
#include "foundation/util/StringUtil.h"

namespace {

/// The music quickens when this many seconds are left.
constexpr int kClimax = 120;

} // namespace

void Main::Redraw()
{
    UIBtnObjects& screen = *uiObjects;
    const auto comboOf = [&](std::string_view side) {
        return Context.GetObject(side).GetObject("combo").GetObject("attack");
    };
    screen.SetCombo(comboOf("lhs").Get("count"), "lhs");
    screen.SetCombo(comboOf("rhs").Get("count"), "rhs");
    screen.ComboChanceSet(comboOf("lhs").GetBoolean("active"));
    screen.SetChatLabel(
        StringUtil::StripJsonMetaChars(Context.GetObject("general").GetString("chat_message")));
    screen.members.ShowPresent(Guild("lhs").GetObject("member_num").GetInt("participating"));
    RedrawHp();
    RedrawSp();
    RedrawScore();
    screen.SetBattlePower(Context.GetObject("status").GetObject("vanguard"));
    RedrawDeckChange();
    UpdateBGM();
}

void Main::RedrawHp()
{
    UIBtnObjects& screen = *uiObjects;
    const int before = std::exchange(hp, Player().GetInt("hp"));
    hpMax = Player().GetInt("hp_max");
    screen.hpMeter.ShowMax(hpMax);
    screen.SetHP(Ratio(hp, hpMax), hp);

    if (DeadPac->IsActive()) {
        if (hp == 0) {
            screen.DispDeadHpRecover(PlayerIsVangurad);
        }
    } else if (hp == 0 && before != 0) {
        screen.DispHpRecover(PlayerIsVangurad);
    } else if (hp > 0 && screen.HpRefill->IsActive()) {
        screen.HideHpRecover(PlayerIsVangurad);
    }
}

void Main::RedrawSp()
{
    sp = Player().GetInt("gvg_sp");
    spMax = Player().GetInt("sp_max");
    uiObjects->spMeter.ShowMax(spMax);
    uiObjects->SetSP(Ratio(sp, spMax), sp);
}

void Main::RedrawScore()
{
    const std::int64_t own = Guild("lhs").GetObject("data").Get("point").AsLong();
    const std::int64_t enemy = Guild("rhs").GetObject("data").Get("point").AsLong();
    if (const std::pair scores{own, enemy}; std::exchange(shownScore, scores) != scores) {
        const double total = static_cast<double>(own) + static_cast<double>(enemy);
        const double share = total == 0 ? 0.5 : Clamp01(static_cast<double>(own) / total);
        uiObjects->score.Show(share, own, enemy);
    }
}

void Main::RedrawDeckChange() const
{
    const UIBtnObjects& screen = *uiObjects;
    if (screen.deckChangeTimer() == 0 && screen.IsBeforeBattle()) {
        (PlayerIsVangurad ? screen.FrontDeckChangeBtn : screen.RearDeckChangeBtn)->SetActive(true);
    } else {
        screen.FrontDeckChangeBtn->SetActive(false);
        screen.RearDeckChangeBtn->SetActive(false);
    }
}

void Main::UpdateBGM() const
{
    auto& sound = Lumbra::SoundManager::Instance();
    if (sound.LastPlayedBackNameOfBGM().empty()) {
        return;
    }
    const char* cue = IsSiegeMode                           ? "gvg_siege"
                      : IsDeadMode                          ? "gvgrevive"
                      : uiObjects->battleTimer() <= kClimax ? "gvg_bgm_2min"
                                                            : "gvg_bgm";
    if (const std::string music = Lumbra::SoundMapper::Solve(cue);
        music != sound.LastPlayedBackNameOfBGM()) {
        sound.PlayBGM(music, true);
    }
}
