#pragma once

#include "battle/common/panels/MessageRow.h"
#include "battle/common/panels/PanelLink.h"
#include "engine/net/Transfer.h"

#include <map>

/// A window of messages that fades in and out and keeps its rows between openings. Each answer
/// adds only what is new, at the top, by pushing the older rows down.
class SlidingList : public Component {
public:
    /// Asks the server for the list, whose "data" is newest first.
    using Request = std::function<void(AnswerHandler)>;

    /// Where the chats and the logs differ.
    struct Rules {
        /// The time also tells the entries apart.
        MessageKeys keys;
        MessageRow::TimeFormat formatTime;
        /// The height of every row; 0 fits each to its text.
        float pitch = 0;
        /// Of the older rows, in units a second.
        float speed = 0;
        /// How much of their way is left when the new row appears.
        float revealAt = 0;
        /// How often the open window asks again; 0 is never.
        Seconds pollInterval{};
    };
    static const Rules kChat;
    static const Rules kLog;

    explicit SlidingList(const Rules& rules) : rules(rules) {}

    void Close();
    /// Takes in an answer. One whose "data" is no list keeps the rows.
    void Receive(const JsonObject& reply);

    Request request;
    /// Whether an entry has the own side's look.
    std::function<bool(const JsonObject&)> isOwn = [](const JsonObject& entry) {
        return entry.GetString("side") == "lhs";
    };
    Ref<Object> contents;
    /// Turns while the list is empty and an answer is on its way. May be absent.
    Ref<Object> loading;
    /// Says that an answer brought nothing to show. May be absent.
    Ref<Object> emptyNote;
    /// Hidden while the window is fully open. May be absent.
    Ref<Object> GageEffectObject;

private:
    struct Row {
        Ref<MessageRow> view;
        std::string identity;
        std::string textureKey;
        /// Where it is heading, measured down from the top.
        float depth = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { ShowIcons(); }

    Routine Poll();
    Routine FadeIn();
    Routine FadeOut();
    Routine Fade(double from, double to);
    /// What tells an entry from the others; several may share a time.
    std::string IdentityOf(const JsonObject& entry) const;
    void AddRow(const JsonObject& entry);
    Routine InsertTalk(float space, std::vector<Row> older, Ref<MessageRow> added);
    void ShowIcons();

    Rules rules;
    /// Oldest first.
    std::vector<Row> rows;
    /// The icons on their way; the battle's end drops them with what it awaits.
    std::map<std::string, Transfer> downloads;
    /// By path; none while it loads or if that failed, so that each is asked for once.
    std::map<std::string, TexturePtr> ImgTexture;
    float defaultPosY = 0;
    RoutineHandle fading;
};
