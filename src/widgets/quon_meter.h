// CQuonMeter: a horizontal bar showing a value as a filled fraction of its
// range; a click or a drag sets the value from the cursor's x.
#pragma once

#include "widgets/meter_model.h"

#include <QPointer>
#include <QWidget>

class CMyEdit;

class CQuonMeter : public QWidget {
    Q_OBJECT
public:
    explicit CQuonMeter(QWidget* parent = nullptr);

    // Setters clamp, store and repaint; they do not notify.
    void setIntRange(int min, int max);
    void setFloatRange(float min, float max);
    void setFloatMode(bool on);
    void setDigits(int n);
    void setIntValue(int v);
    void setFloatValue(float v);
    int intValue() const { return model.intValue; }
    float floatValue() const { return model.floatValue; }
    const MeterModel& meterState() const { return model; }

    // Set by CMyEdit::LinkMeter.
    void LinkEdit(CMyEdit* edit) { linkedEdit = edit; }

signals:
    // Every time the mouse sets the value.
    void notified(int controlId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setFromX(int x);

    MeterModel model;
    QPointer<CMyEdit> linkedEdit;
};
