#include "battle/guild/status/AbnormalStatusController.h"

#include "battle/guild/status/AbnormalSliderManager.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <functional>

namespace {

/// Appends the effects, and empty slots if they are fewer than `needNum`.
void Append(AbnormalStatusList& list, const JsonArray& effects, std::size_t needNum = 0)
{
    const std::size_t least = list.size() + needNum;
    for (const JsonObject& effect : effects.Objects()) {
        list.emplace_back(effect);
    }
    list.resize(std::max(list.size(), least));
}

} // namespace

void AbnormalStatusController::Parse(const JsonObject& context)
{
    if (context) {
        ParseMembers(context.GetObject("abnormal_status_player_view_info"));
    }
    if (const JsonArray team = context.GetArray("abnormal_status_team_view_info")) {
        abnormalStatusTeam.clear();
        Append(abnormalStatusTeam, team);
    }
    Redraw(abnormalStatusTeam, teamViews, teamDrawing);
    if (abnormalSliderManager) {
        abnormalSliderManager->RefreshColumn(NumTeamAbnormalStatus());
    }
}

void AbnormalStatusController::ParseMembers(const JsonObject& members)
{
    for (auto& [uid, effects] : abnormalStatusPlayerList) {
        effects.clear();
    }
    for (const auto& [key, value] : members) {
        const JsonObject member = value.AsObject();
        AbnormalStatusList& effects = abnormalStatusPlayerList[member.GetInt("uid")];
        effects.clear();
        Append(effects, member.GetArray("LEFT"), PLAYER_VIEW_BUFF_OR_DEBUFF_NUM);
        Append(effects, member.GetArray("RIGHT"), PLAYER_VIEW_BUFF_OR_DEBUFF_NUM);
    }
}

Routine AbnormalStatusController::SetupCacheForLocal()
{
    for (const SpritePtr& icon : Resources::Sprites("AbnormalImage")) {
        cache.SetComplete(AbnormalStatusCntx::GetUrlByFileName(icon->name + ".jpg"), icon);
    }
    co_return;
}

void AbnormalStatusController::Draw(int uid, const AbnormalStatusViews& viewList,
                                    AbnormalStatusDrawing& drawing)
{
    Redraw(abnormalStatusPlayerList[uid], viewList, drawing);
}

void AbnormalStatusController::Redraw(const AbnormalStatusList& effects,
                                      const AbnormalStatusViews& viewList,
                                      AbnormalStatusDrawing& drawing)
{
    // A box is asked on every frame; a drawing started each time would pile up behind an icon
    // that is slow to come. One that has ended with icons still to come leaves them to this one.
    if (holder && drawing.shown == effects &&
        (drawing.routine.IsRunning() || !IsAwaitingIcons(effects))) {
        return;
    }
    drawing.routine.Stop();
    const bool isShown = holder && drawing.shown == effects;
    drawing.shown = holder ? std::optional(effects) : std::nullopt;
    drawing.routine = Start(DrawList(effects, viewList, isShown));
}

bool AbnormalStatusController::IsAwaitingIcons(const AbnormalStatusList& effects) const
{
    return std::ranges::any_of(effects, [this](const AbnormalStatusCntx& effect) {
        return !effect.isDisable && cache.IsWanted(effect.url);
    });
}

bool AbnormalStatusController::HasEffects(int uid) const
{
    const auto member = abnormalStatusPlayerList.find(uid);
    return member != abnormalStatusPlayerList.end() &&
           std::ranges::any_of(member->second, std::not_fn(&AbnormalStatusCntx::isDisable));
}

Routine AbnormalStatusController::DrawList(AbnormalStatusList effects, AbnormalStatusViews viewList,
                                           bool isShown)
{
    // Slots that show these effects already keep them while a missing icon is asked for again.
    if (!isShown) {
        std::ranges::for_each(viewList, &AbnormalStatusView::Clear);
    }
    if (!holder) {
        co_return;
    }
    DrawEntries(effects, viewList, true);
    co_await CacheSprite(effects, viewList);
    DrawEntries(effects, viewList, false);
}

void AbnormalStatusController::DrawEntries(const AbnormalStatusList& effects,
                                           const AbnormalStatusViews& viewList,
                                           bool isOnlyAtHand) const
{
    for (std::size_t i = 0; i < std::min(viewList.size(), effects.size()); ++i) {
        const AbnormalStatusCntx& effect = effects[i];
        SpritePtr icon = effect.isDisable ? nullptr : cache.Get(effect.url);
        if (!effect.isDisable && (icon || !isOnlyAtHand)) {
            viewList[i].Draw(effect, std::move(icon));
        }
    }
}

Routine AbnormalStatusController::CacheSprite(AbnormalStatusList effects,
                                              AbnormalStatusViews viewList)
{
    // The icons are asked for one at a time, and each shows as soon as it has come.
    const auto showArrived = [&] { DrawEntries(effects, viewList, true); };
    for (const AbnormalStatusCntx& effect : effects) {
        const std::string& path = effect.url;
        if (effect.isDisable || cache.Get(path)) {
            continue;
        }
        if (cache.IsWait(path)) {
            co_await Until([&] { return !cache.IsWait(path); });
            // The others are asked for all the same, so that the slots are filled by this drawing.
            if (cache.IsComplete(path)) {
                showArrived();
                continue;
            }
        }
        cache.SetWait(path);
        const RoutineHandle download =
            holder->loadSpriteRoutine(path, Owned(this, [this, path](SpritePtr sprite) {
                                          // A late answer without it keeps what another brought.
                                          if (sprite || !cache.Get(path)) {
                                              cache.SetComplete(path, std::move(sprite));
                                          }
                                      }));
        // An earlier request, that this one's patience gave up on, may bring it first.
        co_await Until([&] { return !download.IsRunning() || cache.Get(path); });
        showArrived();
    }
}
