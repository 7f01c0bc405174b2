// The controller's redraw of the player's status, once for each context.

#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundMapper.h"

namespace {

/// The music quickens when this many seconds are left.
constexpr int kClimax = 120;

} // namespace

void Main::Redraw()
{
    UIBtnObjects& screen = *uiObjects;
    screen.ShowActivity(Context);
    RedrawHp();
    RedrawSp();
    screen.score.Show(Context);
    screen.SetBattlePower(Context.GetObject("status").GetObject("vanguard"));
    screen.OfferDeckChange(PlayerIsVangurad);
    UpdateBGM();
}

void Main::RedrawHp()
{
    UIBtnObjects& screen = *uiObjects;
    // Keeps the former value, so that the fall to 0 can be told from staying there.
    const int before = std::exchange(hp, Player().GetInt("hp"));
    hpMax = Player().GetInt("hp_max");
    screen.hpMeter.ShowMax(hpMax);
    screen.SetHP(Ratio(hp, hpMax), hp);

    if (DeadPac->IsActive()) {
        if (hp == 0) {
            screen.DispDeadHpRecover(PlayerIsVangurad);
        }
    } else if (hp == 0 && before != 0) {
        // Opens the recovery once, on the step to 0; a further context with 0 does not open it
        // again. The initial -1 counts as a step, so a battle joined at 0 shows it too.
        screen.DispHpRecover(PlayerIsVangurad);
    } else if (hp > 0 && screen.HpRefill->IsActive()) {
        screen.HideHpRecover(PlayerIsVangurad);
    }
}

// The gauge shows the context's points, not `sp`, which already has pending costs taken off.
void Main::RedrawSp()
{
    const int points = Player().GetInt("gvg_sp");
    spMax = Player().GetInt("sp_max");
    uiObjects->spMeter.ShowMax(spMax);
    uiObjects->SetSP(Ratio(points, spMax), points);
}

void Main::UpdateBGM() const
{
    auto& sound = Lumbra::SoundManager::Instance();
    // Until some music has been played, none is started here.
    if (sound.LastPlayedBackNameOfBGM().empty()) {
        return;
    }
    // Siege wins over dead mode, and both over the clock: with 121 left the normal music plays,
    // with 120 the quick one.
    const char* cue = IsSiegeMode                           ? "gvg_siege"
                      : IsDeadMode                          ? "gvgrevive"
                      : uiObjects->battleTimer() <= kClimax ? "gvg_bgm_2min"
                                                            : "gvg_bgm";
    // Runs for each context, so the same music must not be started again.
    if (const std::string music = Lumbra::SoundMapper::Solve(cue);
        music != sound.LastPlayedBackNameOfBGM()) {
        sound.PlayBGM(music, true);
    }
}
