#include "desktop/GameWindow.h"

#include "desktop/Keys.h"
#include "desktop/Palette.h"
#include "engine/core/Services.h"
#include "engine/render/Screen.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

namespace {

constexpr QSize kFirstSize{400, 710};

} // namespace

GameWindow::GameWindow()
{
    setWindowTitle("Lumbra");
    setPalette(QPalette(Palette::kIndigo, Palette::kInk));
    resize(kFirstSize);
    QCoreApplication::instance()->installEventFilter(this);
}

void GameWindow::Resize(PixelSize size)
{
    // Asking again for the same fixed size does nothing, so a desktop that refuses is not fought.
    setFixedSize(size.width, size.height);
}

PixelSize GameWindow::MonitorSize() const
{
    const QSize size = screen()->size();
    return {size.width(), size.height()};
}

Rect GameWindow::SafeArea() const
{
    return Service<Screen>().Area();
}

void GameWindow::resizeEvent(QResizeEvent*)
{
    const QSizeF shape(Screen::kReferenceSize.x, Screen::kReferenceSize.y);
    QRect area({}, shape.scaled(size(), Qt::KeepAspectRatio).toSize());
    area.moveCenter(rect().center());
    stack_.setGeometry(area);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The function keys are the game's own, also while the page has the keyboard.
    if (event->type() != QEvent::KeyPress || watched != windowHandle()) {
        return false;
    }
    const auto& press = static_cast<const QKeyEvent&>(*event);
    const Key key = KeyOf(press.key());
    if (IsFunctionKey(key) && !press.isAutoRepeat()) {
        Service<Input>().PressKey(key);
    }
    return IsFunctionKey(key);
}
