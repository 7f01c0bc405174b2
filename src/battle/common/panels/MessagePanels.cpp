/*
 * Assembles the chat and log windows in two kinds: panels that load through an IPanelLink, and
 * sliding lists that work through functions set on them. Both kinds share the window, the well
 * with its list and spinner, and the post line. An overload of Furnish for each kind then stores
 * the list's parts in the component and wires its buttons.
 */
#include "battle/common/panels/MessagePanels.h"

#include "battle/common/panels/PanelParts.h"

namespace {

constexpr Vec2 kWindowSize{620, 960};
constexpr float kListTop = 108;
constexpr float kPostLineHeight = 80;
// The tab ends at 188 from the left, and the centred close button of 220 begins at 200 in a window
// of 620, so they do not touch.
constexpr Place kTab = BottomLeft(156, 64).Inset(32);

/// What a log says while it has nothing to show.
constexpr const char* kNoEntries = "まだ記録はありません。";

struct List {
    Builder contents;
    Builder loading;
    std::optional<Builder> emptyNote;
};

/// A chat has no `emptyNote`: the battle opens it with a message.
List BuildList(Builder window, float top, const char* emptyNote)
{
    const Builder well = window.Image("Well", Fill({28, 28, top, 112}), Theme::Well);
    List list{.contents = well.ScrollView("List", Fill({10, 2, 10, 4}))["Content"],
              .loading = well.Spinner("ListLoading", Centered(72, 72)).Hidden()};
    if (emptyNote) {
        list.emptyNote =
            well.Label("EmptyNote", Centered(480, 60), emptyNote, Theme::Caption).Hidden();
    }
    return list;
}

/// Gives the input.
template <class Chat>
Builder BuildPostLine(Builder window, Chat& chat, void (Chat::*send)())
{
    // The two chats share no base that holds a send button, hence the template; `send` is the
    // method that the button calls.
    chat.sendButton =
        window
            .Button("ChatSendBtn", TopRight(120, 68).Inset(28, kListTop), "送信", Theme::RedButton)
            .OnClick(chat, send);
    // The field ends at 462 and the button begins at 472. ChatManager::SendText treats a text
    // equal to this hint as nothing typed, so the field must be given the same constant.
    return window.TextInput("ChatInput", TopLeft(434, 64).Inset(28, kListTop + 2),
                            ChatManager::kHint);
}

void Furnish(Builder window, MessagePanel& panel, const std::string& prefix, float listTop,
             const char* emptyNote = nullptr)
{
    const List list = BuildList(window, listTop, emptyNote);
    panel.contents = list.contents.Column();
    panel.loading = list.loading;
    // Without a note the panel's Ref stays unset, which PanelParts::ShowIfPresent accepts.
    if (list.emptyNote) {
        panel.emptyNote = *list.emptyNote;
    }
    PanelParts::CloseButton(window, prefix + "CloseBtn").OnClick(panel, &MessagePanel::Close);
    panel.uiReloadButton = PanelParts::ReloadButton(window, prefix + "ReloadBtn")
                               .OnClick(panel, &MessagePanel::Reload);
}

// Unlike the overload above, this one lays no column over the contents and adds no reload button.
void Furnish(Builder window, SlidingList& list, const std::string& prefix, float listTop,
             const char* emptyNote = nullptr)
{
    const List built = BuildList(window.Faded(0), listTop, emptyNote);
    list.contents = built.contents;
    list.loading = built.loading;
    if (built.emptyNote) {
        list.emptyNote = *built.emptyNote;
    }
    PanelParts::CloseButton(window, prefix + "CloseBtn").OnClick(list, &SlidingList::Close);
}

Builder ChatWindow(Builder parent)
{
    return PanelParts::Window(parent, "ChatPanel", kWindowSize, "チャット");
}

Builder LogWindow(Builder parent)
{
    return PanelParts::Window(parent, "LogPanel", kWindowSize, "履歴");
}

} // namespace

GVGChatManager& BuildChatPanel(Builder parent, const Ref<IPanelLink>& link)
{
    const Builder window = ChatWindow(parent);
    auto& chat = window.Add<GVGChatManager>();
    // Set while the window is still hidden: showing it runs loadLogs, which calls through the
    // connector.
    chat.connector = link;
    chat.uiInput = BuildPostLine(window, chat, &GVGChatManager::Send);
    // The list starts at 188, below the post line, whose button ends at 176.
    Furnish(window, chat, "Chat", kListTop + kPostLineHeight);
    return chat;
}

GVGBattleLogManager& BuildLogPanel(Builder parent, const Ref<IPanelLink>& link)
{
    const Builder window = LogWindow(parent);
    auto& log = window.Add<GVGBattleLogManager>();
    log.connector = link;
    Furnish(window, log, "Log", kListTop, kNoEntries);
    return log;
}

Builder BuildLogTab(Builder chatPanel)
{
    return chatPanel.Button("LogTab", kTab, "履歴へ", Theme::BlackButton.Sized(24));
}

Builder BuildChatTab(Builder logPanel)
{
    return logPanel.Button("ChatTab", kTab, "チャットへ", Theme::BlackButton.Sized(24));
}

ChatManager& BuildSlidingChat(Builder parent, std::function<int()> playerId)
{
    const Builder window = ChatWindow(parent);
    auto& chat = window.Add<ChatManager>();
    // The ID is asked for at each entry tested, not once when the window is built, so a later
    // change of it counts.
    chat.isOwn = [playerId = std::move(playerId)](const JsonObject& entry) {
        return entry.GetInt("uid") == playerId();
    };
    chat.input = BuildPostLine(window, chat, &ChatManager::SendText);
    Furnish(window, chat, "Chat", kListTop + kPostLineHeight);
    return chat;
}

SlidingList& BuildSlidingLog(Builder parent, SlidingList::Request request,
                             const SlidingList::Rules& rules)
{
    const Builder window = LogWindow(parent);
    auto& log = window.Add<SlidingList>(rules);
    log.request = std::move(request);
    // No reload is wired here; `request` is the log's own way to ask for entries.
    Furnish(window, log, "Log", kListTop, kNoEntries);
    return log;
}
