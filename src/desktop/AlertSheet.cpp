/*
 * Builds a pop-up of title, message and a row of buttons, and keeps its proportions to the sheet's
 * width. The constructor makes the widgets once, while fonts, padding and the paper's place come
 * from resizeEvent. A press hides the sheet, schedules its deletion and reports the button's
 * index.
 */
#include "desktop/AlertSheet.h"

#include "desktop/Palette.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr QColor kVeil{0x10, 0x0f, 0x14, 0xa8};

/// The sheet width for which the lengths below are given.
constexpr double kReferenceWidth = 400;
constexpr int kPaperWidth = 348;
constexpr int kPadding = 20;
constexpr int kGap = 14;
constexpr int kTextSize = 15;
constexpr int kTitleSize = 17;
constexpr int kButtonPadding = 9;

// The colours fill %1 to %5 and the scaled sizes %6 to %8, in the order of the arg calls in
// resizeEvent. The # names match the object names set below.
constexpr auto kStyle = R"(
    * { font-family: "Noto Sans CJK JP"; font-size: %6px; color: %1; }
    #paper { background: %5; border: 3px solid %4; border-radius: 8px; }
    #title { font-family: "Noto Serif CJK JP"; font-size: %7px; font-weight: bold; color: %2;
             border-bottom: 1px solid %4; padding-bottom: %8px; }
    QPushButton { background: %2; color: %5; font-weight: bold; padding: %8px; outline: none;
                  border: 2px solid %4; border-radius: 6px; }
    QPushButton#main { background: %3; }
    QPushButton:hover, QPushButton:focus { border-color: %1; }
    QPushButton:pressed, QPushButton#main:pressed { background: %1; }
)";

QLabel* MakeLabel(const std::string& text, const char* name)
{
    auto* label = new QLabel(QString::fromStdString(text));
    label->setObjectName(name);
    // Markup in the text is shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

AlertSheet::AlertSheet(Alert alert, AlertPort::Closed onPressed)
    : alert_(std::move(alert)), onPressed_(std::move(onPressed)), paper_(new QFrame(this))
{
    setAttribute(Qt::WA_NoMousePropagation);
    paper_->setObjectName("paper");
    auto* column = new QVBoxLayout(paper_);
    if (!alert_.title.empty()) {
        column->addWidget(MakeLabel(alert_.title, "title"));
    }
    column->addWidget(MakeLabel(alert_.message, "message"));
    column->addLayout(MakeButtons());
}

QLayout* AlertSheet::MakeButtons()
{
    auto* row = new QHBoxLayout;
    for (std::size_t index = 0; index < alert_.buttons.size(); ++index) {
        auto* button = new QPushButton(QString::fromStdString(alert_.buttons[index]), paper_);
        // Lets Enter press the focused button, as Space does.
        button->setAutoDefault(true);
        // deleteLater waits for the event loop, so the sheet and onPressed_ still exist during the
        // call. Hiding first keeps a second press away.
        connect(button, &QPushButton::clicked, this, [this, index] {
            hide();
            deleteLater();
            onPressed_(index);
        });
        row->addWidget(button);
        if (index + 1 == alert_.buttons.size()) {
            button->setObjectName("main");
            // Focus given to the sheet lands on its last button.
            setFocusProxy(button);
        }
    }
    return row;
}

void AlertSheet::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kVeil);
}

void AlertSheet::resizeEvent(QResizeEvent*)
{
    using namespace Palette;
    // On a sheet 600 wide, 348 becomes 522 and the padding 30.
    const auto scaled = [this](int length) { return qRound(length * width() / kReferenceWidth); };
    setStyleSheet(
        QString(kStyle)
            .arg(kInk.name(), kIndigo.name(), kVermilion.name(), kGold.name(), kPaper.name())
            .arg(scaled(kTextSize))
            .arg(scaled(kTitleSize))
            .arg(scaled(kButtonPadding)));
    paper_->layout()->setContentsMargins(QMargins() + scaled(kPadding));
    paper_->layout()->setSpacing(scaled(kGap));
    // Applies the new style now, since the height below depends on its fonts and on where the text
    // wraps.
    paper_->ensurePolished();
    QRect frame(0, 0, scaled(kPaperWidth), paper_->heightForWidth(scaled(kPaperWidth)));
    frame.moveCenter(rect().center());
    paper_->setGeometry(frame);
}

bool AlertSheet::focusNextPrevChild(bool next)
{
    // The keyboard goes round the buttons and never reaches the page below.
    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    if (!buttons.empty()) {
        // A step back is size - 1 forward, so the sum stays positive: with three buttons, back
        // from 0 gives (0 + 3 + 2) % 3 = 2. With none focused, indexOf gives -1 and a step forward
        // reaches the first.
        const qsizetype step = next ? 1 : buttons.size() - 1;
        buttons[(buttons.indexOf(focusWidget()) + buttons.size() + step) % buttons.size()]
            ->setFocus();
    }
    return true;
}
