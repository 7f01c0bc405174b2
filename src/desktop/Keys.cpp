/*
 * Turns a Qt key code into the game's key: F1 to F12 by arithmetic, the others by a table search
 * that falls back to Key::Other.
 */
#include "desktop/Keys.h"

#include <QtCore/qnamespace.h>

#include <algorithm>
#include <array>

namespace {

struct NamedKey {
    int qtKey;
    Key key;
};

constexpr auto kNamedKeys = std::to_array<NamedKey>({
    {Qt::Key_Escape, Key::Back},
    {Qt::Key_Back, Key::Back},
    {Qt::Key_Return, Key::Enter},
    {Qt::Key_Enter, Key::Enter},
    {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_Delete, Key::Delete},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_End, Key::End},
});

} // namespace

Key KeyOf(int qtKey)
{
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        // Both enumerations must number F1 to F12 without gaps: Qt::Key_F3 lies two past
        // Qt::Key_F1 and so gives Key::F1 plus two.
        return Key(int(Key::F1) + qtKey - Qt::Key_F1);
    }
    const auto named = std::ranges::find(kNamedKeys, qtKey, &NamedKey::qtKey);
    return named == kNamedKeys.end() ? Key::Other : named->key;
}
