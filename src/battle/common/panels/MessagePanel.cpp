#include "battle/common/panels/MessagePanel.h"

#include "battle/common/WantedPicture.h"
#include "battle/common/panels/PanelParts.h"
#include "foundation/net/RequestContainer.h"
#include "foundation/sound/Cue.h"
#include "foundation/util/StringUtil.h"

namespace {

constexpr Seconds kReloadLock = 5s;
/// The line of the name and the time, and the gap to the next row.
constexpr float kRowMargin = 100;

} // namespace

void MessagePanel::Reload()
{
    uiReloadButton->SetInteractable(false);
    Lumbra::Cue::PlaySE("SE_TAP_04");
    loadLogs();
    After(kReloadLock, [this] { uiReloadButton->SetInteractable(true); });
}

void MessagePanel::Close()
{
    Lumbra::Cue::PlaySE("SE_TAP_04");
    contents->DestroyChildrenNow();
    SetActive(false);
}

void MessagePanel::OnCreate()
{
    Lumbra::RequestContainer::Dropped().Add(this, &MessagePanel::CloseIfWaiting);
}

void MessagePanel::CloseIfWaiting()
{
    if (isListAwaited || (loading && loading->IsActive()) ||
        WantedPicture::IsAwaitedIn(GetObject())) {
        isListAwaited = false;
        SetActive(false);
    }
}

AnswerHandler MessagePanel::Rebuilder()
{
    // An empty well would look like an empty list while a slow answer is on its way.
    if (loading && contents->ChildCount() == 0) {
        loading->SetActive(true);
        PanelParts::ShowIfPresent(emptyNote, false);
    }
    isListAwaited = true;
    return Owned(this, [this](const JsonObject& reply) {
        isListAwaited = false;
        PanelParts::ShowIfPresent(loading, false);
        buildLogs(reply);
    });
}

void MessagePanel::buildLogs(const JsonObject& reply)
{
    // An answer without its list of entries, or with something else in its place, is no history:
    // the rows stay, and a log left without any says so.
    if (reply.Get("data").IsArray()) {
        contents->DestroyChildrenNow();
        for (const JsonObject& entry : reply.GetArray("data").Objects()) {
            registerLog(entry);
        }
    }
    PanelParts::ShowIfPresent(emptyNote, contents->ChildCount() == 0);
}

void MessagePanel::registerLog(const JsonObject& entry)
{
    MessageRow& row = MessageRow::Build(*contents, entry.GetString("side") == "lhs");
    row.Initialize(entry, keys,
                   [](const DateTime& time) { return StringUtil::ShortenDateTime(time); });
    row.FitToText(kRowMargin);
    if (lacksIcon && lacksIcon(entry)) {
        row.uiIcon->SetActive(false);
    } else {
        PanelParts::ShowPicture(*connector, row.uiIcon, entry.GetString("img"));
    }
}
