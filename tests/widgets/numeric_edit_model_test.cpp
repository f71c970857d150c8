/*
 * Checks the value logic of a numeric edit field without any widget. Text is read as an int or a
 * float, clamped to the range and compared with the previous value, and the bool from loseFocus
 * and takeLinkedInt tells whether a notification is due. Typing changes the value but leaves the
 * previous one for the focus loss to compare with. A value taken from a link carries a mark until
 * that focus loss clears it.
 */
#include "widgets/numeric_edit_model.h"

#include <gtest/gtest.h>

#include <climits>

TEST(NumericEditParse, ReadsTheLeadingNumberLikeAtoiAndAtof)
{
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
    };
    // Reading stops at the first character that cannot continue the number, so "5-3" gives 5 and
    // "1.2.3" gives 1 and 1.2. Text without a leading number reads as 0, and an integer too large
    // for int saturates instead of wrapping.
    const Case cases[] = {
        {"250", 250, 250.0f},
        {"-17", -17, -17.0f},
        {"12abc", 12, 12.0f},
        {"abc", 0, 0.0f},
        {"", 0, 0.0f},
        {"-", 0, 0.0f},
        {"--5", 0, 0.0f},
        {"5-3", 5, 5.0f},
        {"2.75", 2, 2.75f},
        {".5", 0, 0.5f},
        {"-.25", 0, -0.25f},
        {"1.2.3", 1, 1.2f},
        {"99999999999", INT_MAX, 99999999999.0f},
        {"-99999999999", INT_MIN, -99999999999.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseLeadingInt(c.text), c.asInt) << c.text;
        EXPECT_FLOAT_EQ(parseLeadingFloat(c.text), c.asFloat) << c.text;
    }
}

TEST(NumericEditFormat, FloatsAsPrintfFixedWithTheDecimals)
{
    EXPECT_EQ(formatFixed(1.5f, 3), "1.500");
    EXPECT_EQ(formatFixed(0.0625f, 2), "0.06");
    EXPECT_EQ(formatFixed(-2.0f, 0), "-2");
    // Negative zero keeps its sign, as it does with printf.
    EXPECT_EQ(formatFixed(-0.0f, 3), "-0.000");
    EXPECT_FLOAT_EQ(decimalStep(3), 0.001f);
    EXPECT_FLOAT_EQ(decimalStep(1), 0.1f);
    EXPECT_FLOAT_EQ(decimalStep(0), 1.0f);
}

TEST(NumericEditTyping, OnlyDigitsMinusBackspaceAndInFloatModeThePoint)
{
    for (char32_t c : {U'0', U'5', U'9', U'-', U'\b'}) {
        EXPECT_TRUE(NumericEditModel::acceptsChar(c, false));
        EXPECT_TRUE(NumericEditModel::acceptsChar(c, true));
    }
    EXPECT_FALSE(NumericEditModel::acceptsChar(U'.', false));
    EXPECT_TRUE(NumericEditModel::acceptsChar(U'.', true));
    // The last character is a full-width digit one: a general Unicode digit test would let it
    // through, but only ASCII digits count.
    for (char32_t c : {U'a', U',', U'+', U'e', U' ', U'１'})
        EXPECT_FALSE(NumericEditModel::acceptsChar(c, true)) << int(c);
}

class NumericEditFocus : public ::testing::Test {
protected:
    NumericEditModel edit;
    // The minimum of 3 leaves 0 outside the range, so text that reads as 0 shows up as a clamped
    // 3. The 50 also becomes the previous value that loseFocus compares with.
    void SetUp() override
    {
        edit.setIntRange(3, 100);
        edit.setIntValue(50);
    }
};

TEST_F(NumericEditFocus, TypedValueAboveTheRangeIsClampedAndNotified)
{
    EXPECT_TRUE(edit.loseFocus("250"));
    EXPECT_EQ(edit.intValue, 100);
    EXPECT_EQ(edit.formatValue(), "100");
    EXPECT_EQ(edit.shownText, "100");
}

TEST_F(NumericEditFocus, NonNumericTextReadsAsZeroAndIsClampedToTheMinimum)
{
    EXPECT_TRUE(edit.loseFocus("-"));
    EXPECT_EQ(edit.intValue, 3);
}

TEST_F(NumericEditFocus, LeavingWithTheSameValueSendsNothing)
{
    EXPECT_FALSE(edit.loseFocus("50"));   // untouched
    EXPECT_FALSE(edit.loseFocus("050"));  // retyped, same number
    EXPECT_EQ(edit.shownText, "50");
    EXPECT_TRUE(edit.loseFocus("51"));
    EXPECT_FALSE(edit.loseFocus("51"));  // the new value is the previous one now
}

TEST(NumericEditFloat, UntouchedTextKeepsItsExactValueAndIsNoChange)
{
    NumericEditModel edit;
    edit.setFloatMode(true);
    edit.setFloatValue(0.12345f);
    EXPECT_EQ(edit.shownText, "0.123");
    // The text still equals shownText, so it is not parsed. Parsing it would cut 0.12345 down to
    // 0.123 and report a change the user never made.
    EXPECT_FALSE(edit.loseFocus("0.123"));
    EXPECT_FLOAT_EQ(edit.floatValue, 0.12345f);
    EXPECT_TRUE(edit.loseFocus("0.5"));
    EXPECT_FLOAT_EQ(edit.floatValue, 0.5f);
    EXPECT_EQ(edit.shownText, "0.500");
}

TEST(NumericEditFloat, RangeAndDecimalsApplyToTheShownText)
{
    NumericEditModel edit;
    edit.setFloatMode(true);
    edit.setFloatRange(0.3f, 0.4f);
    edit.setDigits(1);
    EXPECT_TRUE(edit.loseFocus("7"));
    EXPECT_FLOAT_EQ(edit.floatValue, 0.4f);
    EXPECT_EQ(edit.shownText, "0.4");
    EXPECT_TRUE(edit.loseFocus("0.1"));
    EXPECT_EQ(edit.shownText, "0.3");
}

TEST(NumericEditFloat, WithoutBoundsNothingIsClamped)
{
    NumericEditModel edit;
    edit.setIntValue(-123456);
    EXPECT_EQ(edit.intValue, -123456);
}

TEST(NumericEditLink, NotifyAlwaysPassesEveryLinkedStep)
{
    NumericEditModel edit;
    edit.setIntRange(0, 10);
    // The second argument is true while more linked steps are to follow and false for the final
    // one. The 12 is clamped to 10 before it is shown.
    EXPECT_TRUE(edit.takeLinkedInt(12, true));
    EXPECT_EQ(edit.intValue, 10);
    EXPECT_EQ(edit.shownText, "10");
    EXPECT_TRUE(edit.loseFocus(edit.shownText));  // set by link: notifies
    EXPECT_EQ(edit.setByLink, 0);
}

TEST(NumericEditLink, WithoutNotifyAlwaysOnlyTheFinalValueNotifies)
{
    NumericEditModel edit;
    edit.notifyAlways = 0;
    EXPECT_FALSE(edit.takeLinkedInt(4, true));
    EXPECT_FALSE(edit.takeLinkedInt(5, true));
    EXPECT_TRUE(edit.takeLinkedInt(6, false));
    EXPECT_TRUE(edit.loseFocus(edit.shownText));
    EXPECT_EQ(edit.intValue, 6);
    // The link flag is gone: a later plain focus loss is quiet again.
    EXPECT_FALSE(edit.loseFocus(edit.shownText));
}

TEST(NumericEditLink, PendingLinkedValueWinsOverTheTextAtFocusLoss)
{
    NumericEditModel edit;
    edit.notifyAlways = 0;
    edit.takeLinkedInt(7, true);
    // Without the link mark, 99 would be accepted, since this model has no range.
    EXPECT_TRUE(edit.loseFocus("99"));  // not parsed while the value came from a link
    EXPECT_EQ(edit.intValue, 7);
}

TEST(NumericEditTyping, ParseWhileTypingUpdatesTheValueButNotThePrevious)
{
    NumericEditModel edit;
    edit.setIntRange(3, 100);
    edit.setIntValue(50);
    edit.takeTypedText("2");
    EXPECT_EQ(edit.intValue, 3);
    edit.takeTypedText("25");
    EXPECT_EQ(edit.intValue, 25);
    // Because previousInt is still 50, the focus loss below compares 25 with 50 and notifies,
    // although the value was already updated while typing.
    EXPECT_EQ(edit.previousInt, 50);
    EXPECT_TRUE(edit.loseFocus("25"));
}
