/*
 * Runs the stage's backdrop: the scrolling scenery, the doors and the music. BgChangeInstance is
 * the whole change: it shuts the doors, may send runners past, swaps the scenery behind them and
 * opens them again. SetBackground does the swap alone. m_strBgmName holds the current cue between
 * changes.
 */
#include "slot/stage/SlotBgControll.h"

#include "foundation/sound/Cue.h"
#include "foundation/sound/SoundManager.h"
#include "slot/SlotPictures.h"

namespace {

constexpr int kGroupRun = 1;
constexpr int kKnock = 2;
constexpr Seconds kClosingTime = 1.5s;
constexpr Seconds kLoadingTime = 0.5s;

/// Without a sprite, they keep the one that they have.
void ShowOnAll(const std::vector<Ref<Drawable>>& pieces, const SpritePtr& sprite)
{
    for (const Ref<Drawable>& piece : pieces) {
        piece->SetSprite(sprite ? sprite : piece->GetSprite());
    }
}

} // namespace

void SlotBgControll::SetBackground(std::string fileName, Loader loader)
{
    // A slow picture asked for before must not cover this one when it comes.
    backgroundLoad.Stop();
    backgroundLoad = Start(LoadBackground(std::move(fileName), std::move(loader)));
}

Routine SlotBgControll::BgChangeInstance(JsonObject change, Loader loader)
{
    // Awaited before the doors move, so that they close with their new design already on.
    ShowOnAll(m_rendFusumaArr, co_await DoorDesignOf(change, loader));
    auto& sound = Lumbra::SoundManager::Instance();
    // m_strBgmName is left as it is, so a change that names no music starts the former cue again
    // at the end.
    sound.StopBGM(sound.LastPlayedBackNameOfBGM());
    m_animFusuma->Play("close");
    co_await Wait(kClosingTime);

    // With a value other than 1 or 2, or none, the doors stay shut without runners.
    if (const int runners = change.GetInt("miroka"); runners == kKnock) {
        co_await m_fusumaMiroka->patternKnock();
    } else if (runners == kGroupRun) {
        co_await m_fusumaMiroka->pathGroup();
    }

    // The load runs beside this routine, which gives it a fixed half second and does not wait for
    // its end.
    SetBackground(change.GetString("background_image"), loader);
    co_await Wait(kLoadingTime);
    m_animFusuma->Play("open");
    if (change.ContainsKey("bgm")) {
        m_strBgmName = change.GetString("bgm");
    }
    Lumbra::Cue::PlayBGM(m_strBgmName);
}

void SlotBgControll::PlayBgm(const std::string& cue)
{
    // Asking for the cue that is already set does not start it over.
    if (std::exchange(m_strBgmName, cue) != cue) {
        Lumbra::Cue::PlayBGM(cue);
    }
}

void SlotBgControll::OnUpdate()
{
    if (m_bMove) {
        // The speed is a step for each update, not for a second. With an offset of 1280 and a
        // speed of 0.25, the step from -1280 to -1280.25 becomes -0.25, where the second piece
        // looks just as the first did.
        const float x = m_goRoot->Position().x - m_fSpeed;
        m_goRoot->SetX(x < -m_fOffset ? x + m_fOffset : x);
    }
}

Routine SlotBgControll::LoadBackground(std::string fileName, Loader loader)
{
    ShowOnAll(backgroundPieces, co_await SlotPictures::Load(
                                    loader, "client_files/slot/texture/background", fileName));
}

Task<SpritePtr> SlotBgControll::DoorDesignOf(JsonObject change, Loader loader)
{
    // A picture named by the server goes before a numbered design.
    if (change.ContainsKey("fusuma_image")) {
        co_return co_await SlotPictures::Load(loader, "client_files/slot/texture/fusuma",
                                              change.GetString("fusuma_image"));
    }
    const int type = change.GetInt("fusuma_type", -1);
    // A missing type reads as -1 and gives no sprite, as does one past the end, such as 3 with
    // three designs. ShowOnAll then leaves the doors as they are.
    co_return type >= 0 && type < std::ssize(m_sprFusumaArr) ? m_sprFusumaArr[type] : nullptr;
}
