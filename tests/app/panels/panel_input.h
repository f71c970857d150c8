// Input to a property page as a user gives it: text typed into a numeric
// edit, then the focus leaving it (which commits the value).
#pragma once

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

#include "widgets/my_edit.h"

inline void typeAndLeave(CMyEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
}
