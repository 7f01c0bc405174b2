/*
 * Edits one line that is kept as two strings, before and after the caret, with the input method's
 * unconfirmed words shown between them but left out of Text(). Edit changes the strings, Show
 * brings the label, hint and caret in line with them, and `changed` is raised only if Text()
 * differs. The router's focus is the one record of which input is being edited.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/data/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

inline namespace Engine {

namespace {

constexpr Seconds kBlinkPeriod = 1s;

bool IsContinuation(char byte)
{
    return (byte & 0xc0) == 0x80;
}

std::string TakeFirstCharacter(std::string& text)
{
    // On empty text this gives an empty string, so Delete and Right do nothing at the end of the
    // line.
    std::size_t end = 1;
    while (end < text.size() && IsContinuation(text[end])) {
        ++end;
    }
    std::string character = text.substr(0, end);
    text.erase(0, end);
    return character;
}

std::string TakeLastCharacter(std::string& text)
{
    std::string character;
    // Takes bytes from the back until one that begins a character, so that the pair c3 a9 goes as
    // a whole.
    while (!text.empty() && (character.empty() || IsContinuation(character.front()))) {
        character.insert(0, 1, text.back());
        text.pop_back();
    }
    return character;
}

} // namespace

TextInput::TextInput(Ref<Label> label, Ref<Object> caret, Ref<Object> hint)
    : label_(std::move(label)), caret_(std::move(caret)), hint_(std::move(hint))
{
}

void TextInput::SetText(std::string_view text)
{
    const std::string before = Text();
    beforeCaret_.clear();
    afterCaret_.clear();
    Insert(text);
    Show();
    if (Text() != before) {
        changed.Raise(Text());
    }
}

bool TextInput::IsEditing() const
{
    return Service<InputRouter>().focus.Get() == this;
}

void TextInput::BeginEditing()
{
    if (IsEditing() || !IsLive()) {
        return;
    }
    Ref<TextInput>& focus = Service<InputRouter>().focus;
    // The other input has to finish first: its Blur clears the focus, and would undo the
    // assignment below.
    if (focus) {
        focus->EndEditing();
    }
    focus = this;
    Show();
}

void TextInput::EndEditing()
{
    if (IsEditing()) {
        // Words left unconfirmed in the input method are kept, as the player saw them.
        Edit({.kind = InputEvent::Kind::Text, .text = composition_});
        // Comes after Edit, because it drops the composition, and before the event, so that the
        // focus is already released when listeners run.
        Blur();
        editEnded.Raise(Text());
    }
}

void TextInput::Edit(const InputEvent& event)
{
    const std::string before = Text();
    if (event.kind == InputEvent::Kind::Key &&
        (event.key == Key::Enter || event.key == Key::Back)) {
        EndEditing();
        if (event.key == Key::Enter) {
            submitted.Raise(Text());
        }
        return;
    }
    if (event.kind == InputEvent::Kind::Composition) {
        composition_ = event.text;
    } else if (event.kind == InputEvent::Kind::Text) {
        composition_.clear();
        Insert(event.text);
    } else {
        PressKey(event.key);
    }
    Show();
    if (Text() != before) {
        changed.Raise(Text());
    }
}

void TextInput::OnDisable()
{
    Control::OnDisable();
    if (IsEditing()) {
        // Unlike EndEditing, this drops unconfirmed words and raises no `editEnded`.
        Blur();
    }
}

void TextInput::OnLateUpdate()
{
    if (IsEditing()) {
        caret_->SetActive(std::fmod((Time::RealNow() - lastEdit_) / kBlinkPeriod, 1) < 0.5);
        Service<Input>().SetCaret(LocalToScreen(*caret_).Bounds(caret_->LocalRect()));
    }
}

void TextInput::Insert(std::string_view text)
{
    std::string line(text);
    // The byte is unsigned because a signed one would be negative beyond ASCII, and be erased.
    // Line feeds go too, which keeps the text to one line.
    std::erase_if(line, [](unsigned char byte) { return byte < ' '; });
    if (characterLimit > 0) {
        // With a limit of 10 and 8 units held, 2 more are taken. The max covers a limit set below
        // the present length.
        line = Utf16Left(line, std::max(0, characterLimit - Utf16Length(Text())));
    }
    beforeCaret_ += line;
}

void TextInput::PressKey(Key key)
{
    switch (key) {
    case Key::Backspace:
        TakeLastCharacter(beforeCaret_);
        break;
    case Key::Delete:
        TakeFirstCharacter(afterCaret_);
        break;
    case Key::Left:
        afterCaret_.insert(0, TakeLastCharacter(beforeCaret_));
        break;
    case Key::Right:
        beforeCaret_ += TakeFirstCharacter(afterCaret_);
        break;
    case Key::Home:
        afterCaret_.insert(0, std::exchange(beforeCaret_, {}));
        break;
    case Key::End:
        beforeCaret_ += std::exchange(afterCaret_, {});
        break;
    default:
        break;
    }
}

void TextInput::Blur()
{
    // Show asks IsEditing(), so the focus has to go before it runs.
    Service<InputRouter>().focus = nullptr;
    Service<Input>().SetCaret(std::nullopt);
    composition_.clear();
    Show();
}

void TextInput::Show()
{
    lastEdit_ = Time::RealNow();
    if (!label_ || !caret_ || !hint_) {
        return;
    }
    label_->SetText(beforeCaret_ + composition_ + afterCaret_);
    hint_->SetActive(label_->Text().empty());
    caret_->SetActive(IsEditing());

    // A long line slides to the left, to keep the caret in sight.
    const float caretX = TextLayout::Make(beforeCaret_ + composition_, label_->format, {}).size.x;
    const float room = caret_->Parent()->Size().x - caret_->Size().x;
    // With room for 200 and the caret at 260, the line slides by -60 and the caret stands at 200.
    // When not editing, the line shows its start.
    const float slide = IsEditing() ? std::min(0.0F, room - caretX) : 0;
    label_->GetObject().SetAnchoredPosition({slide, 0});
    caret_->SetAnchoredPosition({slide + caretX, 0});
}

} // namespace Engine
