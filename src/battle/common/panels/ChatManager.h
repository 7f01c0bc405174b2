#pragma once

#include "battle/common/panels/SlidingList.h"

/// A sliding chat, with a line to post in.
class ChatManager : public SlidingList {
public:
    static constexpr char kHint[] = "50文字以内で投稿してください";

    ChatManager() : SlidingList(kChat) {}

    /// Posts what is typed, cut to the longest post. The line is emptied when the chat comes back.
    void SendText();

    /// Posts a text, and then asks for the list.
    std::function<void(const std::string&, AnswerHandler)> post;
    Ref<TextInput> input;
};
