// CMyEdit: the numeric edit of the property pages, for an integer or a float
// with a range and a number of decimals. Typing is filtered; the value is
// read, clamped and re-shown when the focus leaves, and the parent is told
// (notified) only when the value changed. An edit can be linked to one spin
// and one meter; the three then show one value.
#pragma once

#include "widgets/numeric_edit_model.h"

#include <QLineEdit>
#include <QPointer>

class CQuonSpin;
class CQuonMeter;

class CMyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CMyEdit(QWidget* parent = nullptr);

    void SetFloatMode(bool on);
    void SetIntRange(int min, int max);
    void SetFloatRange(float min, float max);
    void SetDigits(int n);
    // Clamp, show, remember as unchanged, pass on to the links; no notification.
    void SetIntValue(int v);
    void SetFloatValue(float v);
    int GetIntValue() const { return model.intValue; }
    float GetFloatValue() const { return model.floatValue; }
    void LinkSpin(CQuonSpin* spin);
    void LinkMeter(CQuonMeter* meter);
    // Off: values from a drag or an auto-repeat of a link reach the parent
    // only with the final value.
    void SetNotifyAlways(bool on) { model.notifyAlways = on; }

    void setButtonFaceBackground(bool on);
    void setFocusOnHover(bool on) { focusOnHover = on; }
    void setParseWhileTyping(bool on) { model.parseWhileTyping = on; }

    // A linked spin or meter changed the value; continuing while its drag
    // or auto-repeat goes on.
    void takeValueFromSpin(bool continuing);
    void takeValueFromMeter(bool continuing);

    const NumericEditModel& editState() const { return model; }

signals:
    // The lost-focus notification: the value was changed by typing or by a link.
    void notified(int controlId);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showModelText();
    void lostFocus();
    // Shows the linked control's value (the one of the edit's mode) and
    // notifies as a lost focus would, when the model says so.
    void takeLinkedValue(int intValue, float floatValue, bool continuing);
    void passToSpin();
    void passToMeter();

    NumericEditModel model;
    bool focusOnHover = true;
    bool buttonFaceBackground = false;
    QPointer<CQuonSpin> spin;
    QPointer<CQuonMeter> meter;
};
