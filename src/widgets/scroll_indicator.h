// CScrollIndicator: the thin bar beside a scroll page that shows which part
// of the page's content is visible.
#pragma once

#include "widgets/scroll_model.h"

#include <QWidget>

class CQuonScroll;

class CScrollIndicator : public QWidget {
    Q_OBJECT
public:
    explicit CScrollIndicator(QWidget* parent = nullptr);

    void setTotal(int total) { model.total = total; }
    void setVisibleSize(int visible) { model.visible = visible; }
    void setPosition(int position);
    const ScrollIndicatorModel& indicatorState() const { return model; }

    // Shows page's position now and after each of its scrolls (total =
    // content height, visible = page height, position = -offset). Null stops.
    void follow(CQuonScroll* page);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showPageState();

    ScrollIndicatorModel model;
    CQuonScroll* followed = nullptr;
    QMetaObject::Connection followConnection;
};
