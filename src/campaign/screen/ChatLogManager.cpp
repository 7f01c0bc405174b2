/*
 * Records messages newest first and turns them into entries only while the log window is open.
 * Opening lays the entries out and hiding destroys them, so the scroll area is empty whenever a
 * layout starts. A message that arrives while the window is open clears and rebuilds the whole
 * list.
 */
#include "campaign/screen/ChatLogManager.h"

#include "campaign/model/UsoloDataStore.h"
#include "campaign/room/EventTimer.h"
#include "campaign/screen/JobIcon.h"
#include "campaign/screen/StampManager.h"
#include "campaign/screen/TextFrameExpander.h"
#include "engine/ui/Builder.h"
#include "engine/ui/RichText.h"

namespace SingleCampaign {

namespace {

constexpr float kFirstOffset = 50;
constexpr float kEntryGap = 30;
constexpr float kOwnStampX = 202;

} // namespace

void ChatLogManager::LogSet(std::string message, const Structure::MemberInfo& member)
{
    Logs.push_front({std::move(message), member.uuid, member.name, EventTimer::ServerTime()});
    // The 21st message pushes out the oldest, which is at the back.
    if (Logs.size() > kLogLimit) {
        Logs.pop_back();
    }
    // An open log would otherwise go on showing what it held when it opened.
    if (LogsWrapper->IsActive()) {
        Scroll->DestroyChildrenNow();
        LayOutLogs();
    }
}

void ChatLogManager::DispLogs() const
{
    if (LogsWrapper->IsActive()) {
        HideLogs();
        return;
    }
    LayOutLogs();
    LogsWrapper->SetActive(true);
}

void ChatLogManager::LayOutLogs() const
{
    emptyNote->SetActive(Logs.empty());
    float offset = kFirstOffset;
    for (const ChatLog& log : Logs) {
        // AddEntry returns the entry's height with its gap. Entries of 100 and 80 therefore lie 50
        // and 150 down, and the scroll height becomes 230.
        offset += AddEntry(log, offset);
    }
    Scroll->SetHeight(offset);
}

void ChatLogManager::HideLogs() const
{
    LogsWrapper->SetActive(false);
    Scroll->DestroyChildrenNow();
}

float ChatLogManager::AddEntry(const ChatLog& log, float offset) const
{
    const auto me = UsoloDataStore::Me();
    // While the own member is unknown, every entry is laid out as another member's.
    const bool isMine = me && me->uuid == log.uuid;
    const Builder entry =
        isMine ? Scroll->AddChild("ChatMine", ChatMine) : Scroll->AddChild("ChatOther", ChatOther);
    entry->SetAnchoredPosition({0, -offset});
    entry["Image"].Get<Image>().SetSprite(JobIconOf(log.uuid));

    const DateTime::Fields time = log.ReceivedTime.ToLocalTime().Calendar();
    const std::string name =
        isMine ? fmt::format("<color=yellow>{}</color>", EscapeTags(log.name)) : log.name;
    const Builder heading = entry["NameAndTime"];
    heading.Get<Label>().SetText(fmt::format("{} {:02}:{:02}", name, time.hour, time.minute));

    const Builder bubble = entry["Fukidashi"];
    if (stamps->FindStampByName(log.Message)) {
        stamps->CreateStampObject(bubble.GetObject(), log.Message, false)
            .SetAnchoredPosition({isMine ? kOwnStampX : 0, 0});
        // The frame is made invisible but still takes the stamp's size, because the entry's height
        // is read from it below.
        bubble["Image"]
            .Tinted(Color::Clear())
            ->SetSize({StampManager::STAMP_SIZE, StampManager::STAMP_SIZE});
    } else {
        bubble["Text"].Get<Label>().SetText(log.Message);
        bubble.Get<TextFrameExpander>().AdjustFrame();
    }
    // Read last, since the sizes depend on the content set above. A heading of 24 and a frame of
    // 60 give 24 + 30 + 60 = 114.
    return heading->Size().y + kEntryGap + bubble["Image"]->Size().y;
}

} // namespace SingleCampaign
