// CQuonMeter: a horizontal bar showing a value as a filled fraction of its
// range; a click or a drag sets the value from the cursor's x.
#pragma once

#include "widgets/meter_model.h"
#include "widgets/ranged_value_widget.h"

#include <QPointer>
#include <QWidget>

class CMyEdit;

class CQuonMeter : public RangedValueWidget<MeterModel> {
    Q_OBJECT
public:
    explicit CQuonMeter(QWidget* parent = nullptr);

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

    QPointer<CMyEdit> linkedEdit;
};
