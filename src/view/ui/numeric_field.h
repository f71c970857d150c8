// A numeric edit with its spin button, as the view dialogs use them.
#pragma once

#include <QWidget>

class CMyEdit;
class CQuonSpin;

class NumericField : public QWidget {
    Q_OBJECT
public:
    // An integer field.
    NumericField(int min, int max, int value, QWidget* parent = nullptr);
    // A float field shown with `digits` decimals.
    NumericField(float min, float max, float value, int digits, QWidget* parent = nullptr);

    int intValue() const;
    float floatValue() const;
    CMyEdit* edit() const { return edit_; }

private:
    void build();
    CMyEdit* edit_ = nullptr;
    CQuonSpin* spin_ = nullptr;
};
