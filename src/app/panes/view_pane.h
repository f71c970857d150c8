// CViewPane: one of the four panes A-D of the grid; it is filled by its body.
#pragma once

#include <QWidget>

class CPaneBody;

class CViewPane : public QWidget {
    Q_OBJECT
public:
    explicit CViewPane(int index, QWidget* parent = nullptr);
    int index() const { return paneIndex; }
    CPaneBody* body() const { return paneBody; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int paneIndex;
    CPaneBody* paneBody;
};
