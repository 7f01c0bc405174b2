#pragma once

#include "engine/scene/Object.h"
#include "foundation/util/DateTime.h"

#include <deque>

namespace SingleCampaign {

namespace Structure {
struct MemberInfo;
}

class StampManager;

/// One recorded message. It keeps its sender's name when the sender leaves.
struct ChatLog {
    std::string Message;
    std::string uuid;
    std::string name;
    DateTime ReceivedTime;
};

/// Keeps the latest messages of the room, and shows them in the log window.
class ChatLogManager : public Component {
public:
    static constexpr std::size_t kLogLimit = 20;
    static constexpr char kEmptyNote[] = "まだ記録はありません。";

    /// An open window shows the new message at once.
    void LogSet(std::string message, const Structure::MemberInfo& member);
    /// Shows the window, or hides it if it is shown.
    void DispLogs() const;
    void HideLogs() const;

    /// Each has "NameAndTime", the sender's "Image" and a "Fukidashi" with "Text" and "Image".
    Template ChatMine;
    Template ChatOther;
    Ref<Object> LogsWrapper;
    Ref<Object> Scroll;
    /// Says that there is nothing yet, in place of the entries.
    Ref<Object> emptyNote;
    Ref<StampManager> stamps;

private:
    /// Puts the entries into the empty `Scroll`, the newest at the top.
    void LayOutLogs() const;
    /// Gives the room that the entry takes.
    float AddEntry(const ChatLog& log, float offset) const;

    /// The newest comes first.
    std::deque<ChatLog> Logs;
};

} // namespace SingleCampaign
