/*
 * Builds one row of a message list and fills it from a JSON entry. The calls go Build, Initialize,
 * FitToText, as the height is measured from the text already set. The user ID kept by Initialize
 * decides whether a tap on the name opens a profile.
 */
#include "battle/common/panels/MessageRow.h"

#include "engine/data/Text.h"
#include "foundation/sound/Cue.h"
#include "foundation/util/DateTime.h"
#include "foundation/util/StringUtil.h"
#include "shell/Navigation.h"

MessageRow& MessageRow::Build(Builder list, bool isOwn)
{
    // The height of 140 is provisional until FitToText sets the real one.
    const Builder root = list.Child(isOwn ? "OwnMessage" : "OtherMessage", Top(140));
    auto& row = root.Add<MessageRow>();
    const Color side = isOwn ? Theme::Indigo : Theme::Vermilion;
    const Builder slip = root.Image("Slip", Fill({.right = 10, .bottom = 10}), Theme::Card);
    slip.Image("Side", Left(6).Inset(8, 12), side);

    const Builder icon = slip.Image("Icon", TopLeft(84, 84).Inset(22, 14));
    icon.Image("Frame", Fill(-2), Theme::Frame);
    row.uiIcon = icon;
    row.uiName = slip.Label("Name", TopLeft(210, 40).Inset(120, 10), {},
                            Theme::InkText.Colored(side).Aligned(Align::Left))
                     .OnClick(row, &MessageRow::moveToProfilePage);
    row.uiTime = slip.Label("Time", TopRight(186, 40).Inset(16, 10), {},
                            Theme::InkSmall.Aligned(Align::Right));
    row.uiText = slip.Label("Text", Fill({120, 16, 54, 8}), {}, Theme::InkParagraph);
    return row;
}

void MessageRow::Initialize(const JsonObject& entry, MessageKeys keys, TimeFormat formatTime)
{
    userId = entry.GetString("uid");
    uiName->SetText(entry.GetString("name"));
    // Backslashes, such as those of escaped slashes, would get in the way of parsing.
    const std::optional<DateTime> time =
        DateTime::Parse(ReplaceAll(entry.GetString(keys.time), "\\", ""));
    uiTime->SetText(time ? formatTime(*time) : "");
    uiText->SetText(
        StringUtil::HtmlToNative(StringUtil::StripJsonMetaChars(entry.GetString(keys.text))));
}

float MessageRow::FitToText(float margin)
{
    // The text has 54 above it, 8 below and 10 under the slip, so a margin below 72 would leave it
    // too little room.
    const float height = uiText->PreferredHeight() + margin;
    GetObject().SetHeight(height);
    return height;
}

void MessageRow::moveToProfilePage()
{
    if (!userId.empty()) {
        Lumbra::Cue::PlaySE("SE_TAP_04");
        // Encoding keeps characters such as "&" in the ID from changing the query.
        Lumbra::Navigation::OpenPage("profile/?uid=" + PercentEncode(userId));
    }
}
