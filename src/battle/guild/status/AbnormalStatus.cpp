/*
 * Turns one effect's JSON into the value that a slot shows, and puts that value into the slot's
 * icon, level and edge.
 */
#include "battle/guild/status/AbnormalStatus.h"

#include "engine/data/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// An empty slot gets a url as well, so callers look at isDisable before they load or draw
// anything.
AbnormalStatusCntx::AbnormalStatusCntx(const JsonObject& effect)
    : url(GetUrlByFileName("abnormal_img_" + PercentEncode(effect.GetString("id")) + ".jpg")),
      level(effect.GetInt("level")),
      isBuff(effect.GetNumber("is_buff") == 1),
      isDisable(!effect)
{
}

std::string AbnormalStatusCntx::GetUrlByFileName(std::string_view fileName)
{
    return "img/gvg/abnormal_state/s/" + std::string(fileName);
}

void AbnormalStatusView::Clear() const
{
    image->SetSprite(nullptr);
    image->SetActive(false);
    text->SetText({});
}

void AbnormalStatusView::Draw(const AbnormalStatusCntx& effect, SpritePtr sprite) const
{
    // The sprite may be null when an icon did not come; level and colour still show then.
    image->SetActive(true);
    image->SetSprite(std::move(sprite));
    text->SetText(std::to_string(effect.level));
    outline->color =
        effect.isBuff ? AbnormalStatusCntx::colorBuff : AbnormalStatusCntx::colorDebuff;
    text->outline.color = outline->color;
}
