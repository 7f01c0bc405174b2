#pragma once

#include "engine/scene/Object.h"

#include <array>
#include <optional>

inline namespace Engine {
class Image;
}

namespace SingleCampaign {

/// The four statuses that change attack or defence. Each is followed or led by its opposite.
enum class Stat { AttackUp, AttackDown, DefenceUp, DefenceDown };

template <class T>
using PerStat = std::array<T, 4>;

/// Nothing for a status effect of another kind.
std::optional<Stat> StatOf(int statusEffect);

/// The icons of a figure's attack and defence changes; each hides itself when its time is up.
class StatIcons : public Component {
public:
    static constexpr char kPackBundle[] = "singlecampaign_image_pack";
    static constexpr PerStat<const char*> kPackNames{"attack_buff_icon", "attack_debuff_icon",
                                                     "defence_buff_icon", "defence_debuff_icon"};

    /// Gives an icon the picture of a level. Level 0 hides it; so does one that the stat's image
    /// pack lacks, which is logged.
    static void ShowLevel(Image& icon, Stat stat, int level);

    void Show(Stat stat, int level, Seconds remaining);
    void HideOppositeOf(Stat stat);
    void HideAll();

    PerStat<Ref<Image>> icons;

private:
    void Hide(std::size_t index);

    PerStat<TimerHandle> expiries;
};

} // namespace SingleCampaign
