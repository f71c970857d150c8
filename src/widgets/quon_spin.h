// CQuonSpin: the up/down spin button. A click steps once; held, it steps at
// 500 ms and then every 100 ms; dragged off its half, every pixel up or down
// is one step. A linked edit shows the value.
#pragma once

#include "widgets/ranged_value_widget.h"
#include "widgets/spin_model.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class CMyEdit;

class CQuonSpin : public RangedValueWidget<SpinModel> {
    Q_OBJECT
public:
    explicit CQuonSpin(QWidget* parent = nullptr);

    void setIntDragFactor(int f) { model.intDragFactor = f; }
    void setFloatDragFactor(float f) { model.floatDragFactor = f; }
    const SpinModel& spinState() const { return model; }

    // Set by CMyEdit::LinkSpin.
    void LinkEdit(CMyEdit* edit) { linkedEdit = edit; }

signals:
    void notified(int controlId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void timerTick();
    void finishPress();
    void syncTimer();
    void notifyNow();
    void postNotify();
    void passToEdit(bool continuing);

    QTimer repeatTimer;
    QPoint lastCursor;  // widget coordinates of the last mouse event
    QPointer<CMyEdit> linkedEdit;
};
