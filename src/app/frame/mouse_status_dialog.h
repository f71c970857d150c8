// The mouse status dialog (dialog 140) inside the Status Window: three
// read-only edits with the left, middle and right button assignments.
#pragma once

#include <QWidget>

#include "app/mouse_mode_setters.h"

class QLineEdit;

class MouseStatusDialog : public QWidget, public MouseModeDisplay {
    Q_OBJECT
public:
    explicit MouseStatusDialog(QWidget* parent = nullptr);

    void showLeftMode(int mode) override;
    void showMiddleMode(int mode) override;
    void showRightMode(int mode) override;

    QString leftText() const;
    QString middleText() const;
    QString rightText() const;

    QSize sizeHint() const override { return QSize(600, 24); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* left_ = nullptr;    // control 1093
    QLineEdit* middle_ = nullptr;  // control 1678
    QLineEdit* right_ = nullptr;   // control 1676
};
