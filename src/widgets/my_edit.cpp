/*
 * Ties a line edit to a numeric model that holds the value, its range and the text last shown. The
 * value setters change the model first, then the text, then the linked meter and spin. Typed text
 * goes the other way: it is filtered on entry, parsed by the model when the focus leaves or Enter
 * is pressed, then re-shown and passed to both links. A value from one link skips the parsing and
 * is passed on to the other link.
 */
#include "widgets/my_edit.h"

#include "widgets/control_id.h"
#include "widgets/quon_meter.h"
#include "widgets/quon_spin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QValidator>

namespace {

// Every way text gets in (typing, Ctrl+V, the context menu's Paste, a
// drop) passes here: what typing would drop is dropped from it too, so
// that a paste of "abc" adds nothing and one of "x=12" adds "12".
class TypedCharacters : public QValidator {
public:
    TypedCharacters(const NumericEditModel& model, QObject* parent) : QValidator(parent), model_(model) {}

    // Rewrites the input instead of refusing it, so the answer is Acceptable whatever came in. The
    // cursor moves back by what was dropped before it: "x=12" with pos 4 becomes "12" with pos 2.
    State validate(QString& input, int& pos) const override
    {
        QString kept;
        int keptBeforeCursor = 0;
        const QList<uint> characters = input.toUcs4();
        int index = 0;  // in UTF-16 units, as `pos` counts
        for (uint c : characters) {
            // A code point above 0xFFFF takes two UTF-16 units; counting it as one would put index
            // out of step with pos.
            const int units = c > 0xFFFF ? 2 : 1;
            // acceptsChar lets a backspace through as a key, but as a character inside the text it
            // is dropped.
            if (NumericEditModel::acceptsChar(char32_t(c), model_.floatMode) && c != '\b') {
                kept += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
                if (index < pos)
                    ++keptBeforeCursor;
            }
            index += units;
        }
        input = kept;
        pos = keptBeforeCursor;
        return Acceptable;
    }

private:
    // Held by reference, so a change of floatMode in the edit's model applies from the next
    // validation on.
    const NumericEditModel& model_;
};

}  // namespace

CMyEdit::CMyEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new TypedCharacters(model, this));
    showModelText();
}

void CMyEdit::showModelText()
{
    const QString shown = QString::fromStdString(model.shownText);
    // setText clears the selection and the undo history, so it is skipped when the text already
    // matches.
    if (text() != shown)
        setText(shown);
}

void CMyEdit::passToSpin()
{
    if (!spin)
        return;
    if (model.floatMode)
        spin->setFloatValue(model.floatValue);
    else
        spin->setIntValue(model.intValue);
}

void CMyEdit::passToMeter()
{
    if (!meter)
        return;
    if (model.floatMode)
        meter->setFloatValue(model.floatValue);
    else
        meter->setIntValue(model.intValue);
}

void CMyEdit::SetFloatMode(bool on)
{
    model.setFloatMode(on);
    showModelText();
    if (spin)
        spin->setFloatMode(on);
    if (meter)
        meter->setFloatMode(on);
}

void CMyEdit::SetIntRange(int min, int max)
{
    model.setIntRange(min, max);
    if (spin)
        spin->setIntRange(min, max);
    if (meter)
        meter->setIntRange(min, max);
}

void CMyEdit::SetFloatRange(float min, float max)
{
    model.setFloatRange(min, max);
    if (spin)
        spin->setFloatRange(min, max);
    if (meter)
        meter->setFloatRange(min, max);
}

void CMyEdit::SetDigits(int n)
{
    model.setDigits(n);
    showModelText();
    if (spin)
        spin->setDigits(n);
    if (meter)
        meter->setDigits(n);
}

void CMyEdit::SetIntValue(int v)
{
    model.setIntValue(v);
    showModelText();
    passToMeter();
    passToSpin();
}

void CMyEdit::SetFloatValue(float v)
{
    model.setFloatValue(v);
    showModelText();
    passToMeter();
    passToSpin();
}

void CMyEdit::LinkSpin(CQuonSpin* s)
{
    spin = s;
    if (s)
        s->LinkEdit(this);
}

void CMyEdit::LinkMeter(CQuonMeter* m)
{
    meter = m;
    if (m)
        m->LinkEdit(this);
}

void CMyEdit::setButtonFaceBackground(bool on)
{
    buttonFaceBackground = on;
    QPalette pal = palette();
    // Switching off goes back to the application's base brush for this widget.
    pal.setBrush(QPalette::Base, on ? pal.button() : QApplication::palette(this).base());
    setPalette(pal);
}

void CMyEdit::takeLinkedValue(int intValue, float floatValue, bool continuing)
{
    const bool notify = model.floatMode ? model.takeLinkedFloat(floatValue, continuing)
                                        : model.takeLinkedInt(intValue, continuing);
    showModelText();
    if (notify)
        lostFocus();
}

void CMyEdit::takeValueFromSpin(bool continuing)
{
    if (!spin)
        return;
    takeLinkedValue(spin->intValue(), spin->floatValue(), continuing);
    // The spin already holds this value, so just the meter is brought into line.
    passToMeter();
}

void CMyEdit::takeValueFromMeter(bool continuing)
{
    if (!meter)
        return;
    takeLinkedValue(meter->intValue(), meter->floatValue(), continuing);
    passToSpin();
}

void CMyEdit::lostFocus()
{
    // Must be read before loseFocus, which clears setByLink.
    const bool typed = !model.setByLink;  // a linked value is not read back from the text
    const bool notify = model.loseFocus(text().toStdString());
    showModelText();
    if (typed) {
        passToMeter();
        passToSpin();
    }
    if (notify)
        emit notified(controlId(this));
}

void CMyEdit::keyPressEvent(QKeyEvent* event)
{
    // Enter takes the typed value as leaving the edit would, and stays. The
    // key then goes on to the parent: in a dialog it presses the default
    // button, on a panel nobody takes it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        // This branch returns before QLineEdit sees the key, so returnPressed is not emitted for a
        // plain Enter.
        lostFocus();
        selectAll();
        event->ignore();
        return;
    }
    const QString typed = event->text();
    if (!typed.isEmpty()) {
        const char32_t c = typed.toUcs4().value(0);
        // Control characters bypass the filter so that QLineEdit can still act on them.
        const bool editingKey = c < 0x20 || c == 0x7f;  // backspace, enter, tab, Ctrl+V ...
        if (!editingKey && !NumericEditModel::acceptsChar(c, model.floatMode))
            return;  // dropped
    }
    QLineEdit::keyPressEvent(event);
    if (model.parseWhileTyping && !typed.isEmpty()) {
        // The text is not rewritten and nothing is notified here. The model's previous value
        // stays, so leaving the edit still finds the change: from 5, typing 12 stores 12, and the
        // focus loss compares 12 with 5.
        model.takeTypedText(text().toStdString());
        passToMeter();
        passToSpin();
    }
}

void CMyEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    lostFocus();
}

void CMyEdit::enterEvent(QEnterEvent* event)
{
    QLineEdit::enterEvent(event);
    // An edit that already has the focus keeps its cursor and selection when the mouse enters
    // again.
    if (focusOnHover && !hasFocus()) {
        setFocus(Qt::MouseFocusReason);
        selectAll();
    }
}

void CMyEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // The links follow the edit's effective state, so they also change when a parent is enabled or
    // disabled.
    if (event->type() == QEvent::EnabledChange) {
        if (spin)
            spin->setEnabled(isEnabled());
        if (meter)
            meter->setEnabled(isEnabled());
    }
}
