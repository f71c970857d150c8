// CLayoutButton: the tall, wide and full buttons of a pane header, drawn as
// small layout icons.
#pragma once

#include "app/panes/pane_body_layout.h"

#include <QWidget>

class CLayoutButton : public QWidget {
    Q_OBJECT
public:
    explicit CLayoutButton(LayoutIcon icon, QWidget* parent = nullptr);
    LayoutIcon icon() const { return iconKind; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    LayoutIcon iconKind;
    bool pressed = false;
};

// Gives the keyboard focus back to the main window when this program is the
// active application (after a header button took it).
void returnFocusToMainWindow(QWidget* from);
