/*
 * Plays the cut-ins for skills, combos and arts by filling in their texts and starting their
 * clips. A skill's cut-in calls back through `skillStarter` when it ends, whereas a combo's
 * returns its length for the caller to wait.
 */
#include "battle/common/field/Cutins.h"

#include "battle/common/link/BattleLink.h"
#include "foundation/sound/Cue.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr Seconds kChainTimes[] = {1.05s, 1.2s, 1.35s};
constexpr std::size_t kLongestCount = 4;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

void CutinReceiver::PlaySkillCutin() const
{
    Animator& slide = *GetObject().Get<Animator>();
    const std::string state = fmt::format("cutin_slide_{}", skillAttribute());
    // The slide's end is what makes the skill land, so an unknown attribute must have one too.
    slide.Play(slide.HasState(state) ? state : "cutin_slide_1", 0);
    CutinName->Play("skill_cutin_name", 0);
    Lumbra::Cue::PlaySE("SE_GVG_SKILL_00");
}

void CutinReceiver::CutinEnd()
{
    // The copy keeps the callback alive even if running it replaces `skillStarter`.
    if (const auto resume = skillStarter) {
        resume();
    }
}

Seconds ComboCutin::Play(const JsonArray& chain, BattleLink& link) const
{
    const int length = chain.Length();
    // A chain that is empty or has more links than there are strips is not shown and costs no
    // time. `kChainTimes` needs an entry for every strip: two links return 1.2 s.
    if (length == 0 || length > std::ssize(strips)) {
        return 0s;
    }
    for (int i = 0; i < length; ++i) {
        const JsonObject entry = chain[i].AsObject();
        strips[i].name->SetText(entry.GetString("name"));
        std::string cardId = entry.GetString("skill_cutin");
        // Only the digits name the card, so "a12b" becomes "12". Without any, the strip gets its
        // name but keeps its old count and picture.
        std::erase_if(cardId, std::not_fn(IsDigit));
        if (cardId.empty()) {
            continue;
        }
        const std::string count = entry.GetString("combo_count");
        // A count that is not one to four digits leaves the former text.
        if (!count.empty() && count.size() <= kLongestCount &&
            std::ranges::all_of(count, IsDigit)) {
            strips[i].count->SetText(count);
        }
        link.GetComboCutin(strips[i].picture, cardId);
    }
    GetObject().Get<Animator>()->Play(fmt::format("combo_slide_{}", length), 0);
    return kChainTimes[length - 1];
}

bool CutinStage::IsShowing() const
{
    return std::ranges::any_of(faces, [](const Ref<Object>& face) { return face->IsShown(); });
}

void ArtTitle::Show(const std::string& artName) const
{
    artNameText->SetText(artName);
    GetObject().Get<Animator>()->Play("art_start", 0);
    artNameAnimation->Play("art_name_animation", 0);
}
