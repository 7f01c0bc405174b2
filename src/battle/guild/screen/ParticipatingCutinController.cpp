/*
 * Compares each server context with the one before it and plays a greeting for members who have
 * turned from absent to participating. checkPlay rebuilds the list of absentees on each call and
 * hands the newcomers to playAll, a routine that works through them in order. At most one such
 * routine is kept in playCutin, and a later batch replaces the one still playing.
 */
#include "battle/guild/screen/ParticipatingCutinController.h"

#include "battle/guild/link/JsonHolder.h"
#include "engine/render/Groups.h"
#include "engine/tween/Tween.h"
#include "foundation/sound/SoundManager.h"

#include <algorithm>

namespace {

/// The server keeps this hero's picture under another card.
constexpr int kRedrawnHero = 110340;
constexpr int kRedrawnHeroPicture = 344640;
constexpr char kGreetingSound[] = "558";
constexpr Seconds kFadeTime = 0.3s;
constexpr Seconds kShowTime = 1s;

} // namespace

void ParticipatingCutinController::checkPlay(const JsonObject& context)
{
    // Takes the old list and leaves an empty one to refill. On the first call the old list is
    // empty, so no participant can match it and nobody is greeted.
    const std::vector<MemberCntx> absentBefore = std::exchange(absent, {});
    const JsonObject members = context.GetObject("lhs").GetObject("guild").GetObject("member");
    std::vector<MemberCntx> newcomers;
    for (const JsonMember& entry : members) {
        const JsonObject user = entry.value.AsObject().GetObject("user_data");
        const JsonObject state = entry.value.AsObject().GetObject("gvg_user_data");
        const int hero = state.GetInt("hero_card_mst_id");
        const MemberCntx member{user.GetInt("uid"), user.GetString("name"),
                                hero == kRedrawnHero ? kRedrawnHeroPicture : hero};
        if (!state.GetBoolean("is_participating")) {
            absent.push_back(member);
        } else if (std::ranges::count(absentBefore, member) > 0) {
            // The match compares uid, name and picture together, so an absentee whose name or hero
            // changed on joining is not found here.
            newcomers.push_back(member);
        }
    }
    if (!newcomers.empty()) {
        // Greetings the old routine had not reached are dropped. It may stop with the panel half
        // faded, which playAll puts right by hiding the panel first.
        playCutin.Stop();
        playCutin = Start(playAll(std::move(newcomers)));
    }
}

Routine ParticipatingCutinController::playAll(std::vector<MemberCntx> newcomers)
{
    for (const MemberCntx& member : newcomers) {
        panel->SetActive(false);
        userName->SetText(member.name);
        // The flag is shared with the callback, which may still fire after this routine has been
        // stopped and its locals are gone.
        const auto isLoaded = std::make_shared<bool>(false);
        jsonHolder->GetParticipatingCutin(cutin, member.heroCardId,
                                          [isLoaded] { *isLoaded = true; });
        co_await Until([&] { return *isLoaded; });

        panel->Get<AlphaGroup>()->alpha = 0;
        panel->SetActive(true);
        co_await FadeTo(1);
        Lumbra::SoundManager::Instance().PlaySE(kGreetingSound);
        co_await Wait(kShowTime);
    }
    // Only the last greeting fades out; between members the panel is simply switched off. Loading
    // aside, two newcomers take 2 × (0.3 + 1) + 0.3 = 2.9 seconds.
    co_await FadeTo(0);
    panel->SetActive(false);
}

Routine ParticipatingCutinController::FadeTo(double alpha)
{
    co_await Tween::FadeTo(panel, alpha, kFadeTime).With(Ease::Linear).Finished();
}
