// Text that reaches a numeric edit other than by typing (Ctrl+V, the
// context menu's Paste) is filtered as typed text is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include "widgets/my_edit.h"

namespace {

TEST(NumericEditPaste, KeepsOnlyWhatTypingWouldKeep)
{
    const struct {
        bool floatMode;
        const char* pasted;
        const char* shown;
    } cases[] = {
        {false, "abc", ""},     {false, "x=12", "12"},    {false, "-3.5", "-35"},
        {true, "-3.5", "-3.5"}, {true, "1\t2\n3", "123"},  // control characters too
        {true, "１２", ""},                                // full-width digits are not typed digits
    };
    for (const auto& c : cases) {
        CMyEdit edit;
        edit.SetFloatMode(c.floatMode);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        edit.selectAll();
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(&edit, &paste);
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.shown)) << "Ctrl+V of " << c.pasted;
        edit.clear();
        edit.paste();  // the context menu's Paste
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.shown)) << "Paste of " << c.pasted;
    }
}

TEST(NumericEditPaste, ValuesShownByTheProgramStayWhole)
{
    CMyEdit edit;
    edit.SetFloatMode(true);
    edit.SetDigits(3);
    edit.SetFloatRange(-10000.0f, 10000.0f);
    edit.SetFloatValue(-12.5f);
    EXPECT_EQ(edit.text(), QStringLiteral("-12.500"));
}

}  // namespace
