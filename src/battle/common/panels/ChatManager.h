#pragma once

#include "battle/common/panels/SlidingList.h"

/// A sliding chat, with a line to post in.
class ChatManager : public SlidingList {
public:
    static constexpr char kHint[] = "50文字以内で投稿してください";

    ChatManager() : SlidingList(kChat) {}

    /// Posts what is typed, cut to the longest post. When the chat comes back, the line is emptied
    /// if the post was taken; a refused one stays to be sent again. Until then the send button
    /// rests, so that one post is under way at a time.
    void SendText();

    /// Posts a text, and then asks for the list, whatever the answer.
    std::function<void(const std::string&, PostHandler)> post;
    Ref<TextInput> input;
    Ref<Button> sendButton;
};
