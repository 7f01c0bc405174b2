#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "engine/render/Sprite.h"

inline namespace Engine {
class Image;
class Label;
} // namespace Engine

/// One buff or debuff, or an empty slot among them.
struct AbnormalStatusCntx {
    static constexpr Color colorBuff = Color::Bytes(6, 102, 176);
    static constexpr Color colorDebuff = Color::Bytes(221, 0, 0);

    /// A missing object makes an empty slot.
    explicit AbnormalStatusCntx(const JsonObject& effect = {});

    static std::string GetUrlByFileName(std::string_view fileName);

    bool operator==(const AbnormalStatusCntx&) const = default;

    /// The icon's path on the game server.
    std::string url;
    int level = 0;
    bool isBuff = false;
    bool isDisable = true;
};

using AbnormalStatusList = std::vector<AbnormalStatusCntx>;

/// A slot that shows an effect: its icon, its level, and an edge in the colour of its kind.
struct AbnormalStatusView {
    void Clear() const;
    void Draw(const AbnormalStatusCntx& effect, SpritePtr sprite) const;

    Ref<Image> image;
    Ref<Label> text;
    Ref<Image> outline;
};

using AbnormalStatusViews = std::vector<AbnormalStatusView>;
