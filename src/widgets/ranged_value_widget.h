// RangedValueWidget: the value setters a spin and a meter share, over the
// model (a RangedValue) that the widget draws.
#pragma once

#include <QWidget>

template <class Model>
class RangedValueWidget : public QWidget {
public:
    using QWidget::QWidget;

    // Setters clamp, store and repaint; they do not notify.
    void setIntRange(int min, int max)
    {
        model.setIntRange(min, max);
        update();
    }
    void setFloatRange(float min, float max)
    {
        model.setFloatRange(min, max);
        update();
    }
    void setFloatMode(bool on)
    {
        model.floatMode = on;
        update();
    }
    // The decimals do not change what is drawn.
    void setDigits(int n) { model.setDigits(n); }
    void setIntValue(int v)
    {
        model.setIntValue(v);
        update();
    }
    void setFloatValue(float v)
    {
        model.setFloatValue(v);
        update();
    }
    int intValue() const { return model.intValue; }
    float floatValue() const { return model.floatValue; }

protected:
    Model model;
};
