#pragma once

#include "engine/ui/Controls.h"
#include "engine/ui/Input.h"

inline namespace Engine {

class Label;

/// One line that the player types, with the input method. A tap begins the editing; Enter, the
/// back key, a press elsewhere or hiding ends it.
class TextInput : public Control {
public:
    static constexpr bool kCopyable = true;

    /// The label and the caret are pinned to the left of one masked parent; the hint shows while
    /// there is no text.
    TextInput(Ref<Label> label, Ref<Object> caret, Ref<Object> hint);

    std::string Text() const { return beforeCaret_ + afterCaret_; }
    /// Keeps to the limit, and raises `changed` if that is a change.
    void SetText(std::string_view text);

    bool IsEditing() const;
    void BeginEditing();
    void EndEditing();
    /// Takes a key, typed text or a composition.
    void Edit(const InputEvent& event);

    /// The most UTF-16 units that it holds; 0 is no limit.
    int characterLimit = 0;

    Event<const std::string&> changed;
    /// However the editing ended, unless by hiding.
    Event<const std::string&> editEnded;
    /// On Enter, after `editEnded`.
    Event<const std::string&> submitted;

private:
    void Activate() override { BeginEditing(); }
    void OnDisable() override;
    void OnLateUpdate() override;

    void Insert(std::string_view text);
    void PressKey(Key key);
    void Blur();
    void Show();

    Ref<Label> label_;
    Ref<Object> caret_;
    Ref<Object> hint_;
    std::string beforeCaret_;
    std::string afterCaret_;
    std::string composition_;
    Seconds lastEdit_{};
};

} // namespace Engine
