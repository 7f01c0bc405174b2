#pragma once

#include "engine/ports/AlertPort.h"

#include <QWidget>

/// One alert: a paper pop-up on a veil that keeps all input from what lies below.
class AlertSheet : public QWidget {
public:
    /// Deletes itself after the first press of a button.
    AlertSheet(Alert alert, AlertPort::Closed onPressed);

    const Alert& Texts() const { return alert_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QLayout* MakeButtons();

    Alert alert_;
    AlertPort::Closed onPressed_;
    QWidget* paper_;
};
