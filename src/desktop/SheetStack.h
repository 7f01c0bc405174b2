#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <vector>

/// The portrait area in which everything is shown: a pile of sheets that each fill it. The topmost
/// visible sheet has the keyboard.
class SheetStack : public QWidget {
public:
    /// From the bottom up.
    enum class Level { Scene, Page, Movie, Alert };

    using QWidget::QWidget;

    /// Takes `sheet` as a child, above those of its level and below those of higher ones.
    void Place(QWidget& sheet, Level level);
    /// Whether a visible sheet of this level is there.
    bool Shows(Level level) const;
    /// What the topmost visible sheet of this level shows now; empty without one.
    QPixmap Picture(Level level) const;
    /// The sheet that takes the player's input.
    QWidget* TopSheet() const;
    void FocusTopSheet() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Sheet {
        QPointer<QWidget> widget;
        Level level;

        bool IsShown() const { return widget && !widget->isHidden(); }
    };

    std::vector<Sheet> sheets_;
};
