// CPaneHeader: the 15-pixel strip over an editing window: its letter, the
// "View↓", "Show↓" and "Light↓" menu buttons and the tall, wide and full
// layout buttons. Control ids are the object names (1012, 1681, 1781,
// 1783, 1002, 1004, 1008); the header itself is 103.
#pragma once

#include "app/panes/pane_sources.h"

#include <QWidget>

class CLetterButton;
class CMenuButton;
class CLayoutButton;

class CPaneHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int letterId = 1012;
    static constexpr int viewMenuId = 1681;
    static constexpr int showMenuId = 1781;
    static constexpr int lightMenuId = 1783;
    static constexpr int tallId = 1002;
    static constexpr int wideId = 1004;
    static constexpr int fullId = 1008;
    static constexpr int windowMenuResource = 141;

    explicit CPaneHeader(int windowIndex, QWidget* parent = nullptr);

    int windowIndex() const { return index; }
    void setMenuProvider(const PaneMenuProvider& provider);
    CMenuButton* menuButton(int controlId) const;
    CLayoutButton* layoutButton(int controlId) const;
    CLetterButton* letterButton() const { return letter; }

signals:
    // A tall (1002), wide (1004) or full (1008) button was clicked.
    void layoutButtonClicked(int controlId, int windowIndex);
    void activeWindowRequested(int windowIndex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int index;
    CLetterButton* letter;
    CMenuButton* viewButton;
    CMenuButton* showButton;
    CMenuButton* lightButton;
    CLayoutButton* tallButton;
    CLayoutButton* wideButton;
    CLayoutButton* fullButton;
};
