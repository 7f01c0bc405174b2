#pragma once

#include "engine/data/Json.h"
#include "engine/ui/Builder.h"

class DateTime;

/// Where the entries of a chat log or a battle history keep their time and their text.
struct MessageKeys {
    std::string_view time;
    std::string_view text;
};

/// One entry of a chat or a battle log: who, when and what. The name leads to the profile page.
class MessageRow : public Component {
public:
    using TimeFormat = std::string (*)(const DateTime&);

    /// Makes an empty row at the top of `list`, in the look of the own side or of the other.
    static MessageRow& Build(Builder list, bool isOwn);

    /// A time that cannot be read is left blank.
    void Initialize(const JsonObject& entry, MessageKeys keys, TimeFormat formatTime);
    /// Makes the row as high as its text plus `margin`, and gives that height.
    float FitToText(float margin);
    void moveToProfilePage();

    Ref<Label> uiName;
    Ref<Label> uiTime;
    Ref<Label> uiText;
    Ref<Image> uiIcon;

private:
    std::string userId;
};
