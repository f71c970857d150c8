// NumericEditModel: what a numeric edit (CMyEdit) knows and decides, kept
// apart from the QLineEdit so that clamping, typing filter, formatting and
// the notify rules run without a window.
#pragma once

#include <string>

// Leading-number parses as C's atoi/atof read edit text: the longest prefix
// that is a number, 0 when there is none. Locale independent.
int parseLeadingInt(const std::string& text);
float parseLeadingFloat(const std::string& text);

// "%0.<decimals>f" of v widened to double.
std::string formatFixed(float v, int decimals);

// 10 to the power of -decimals: the step of spins and meters in float mode.
float decimalStep(int decimals);

// The decimals an edit, spin or meter takes: 0 to 20.
int clampDecimals(int n);

class NumericEditModel {
public:
    int parseWhileTyping = 0;
    int changed = 0;
    int setByLink = 0;
    int previousInt = 0;
    float previousFloat = 0;
    int intMax = 0;
    int intMin = 0;
    float floatMax = 0;
    float floatMin = 0;
    int hasMax = 0;
    int hasMin = 0;
    int floatMode = 0;
    int intValue = 0;
    float floatValue = 0;
    int decimals = 3;
    int notifyAlways = 1;
    // The text the edit was last given by the model; an untouched text keeps
    // its exact value when the focus leaves.
    std::string shownText = "0";

    // Digits, "-" and backspace always; "." only in float mode.
    static bool acceptsChar(char32_t c, bool floatMode);

    void setFloatMode(bool on);
    int clampInt(int v) const;
    float clampFloat(float v) const;
    void setIntRange(int min, int max);
    void setFloatRange(float min, float max);
    void setDigits(int n);

    // Clamp, store, remember as the previous value; shownText follows.
    void setIntValue(int v);
    void setFloatValue(float v);
    // The current value as the edit shows it.
    std::string formatValue() const;

    // The focus leaves the edit holding text: parse it (unless the value
    // came from a link), then tell whether the parent gets the lost-focus
    // notification. Clears setByLink.
    bool loseFocus(const std::string& text);
    // The value typed so far, for parse-while-typing: clamped and stored
    // without touching the text being typed.
    void takeTypedText(const std::string& text);

    // A value from a linked spin or meter; continuing is 1 while a drag or
    // an auto-repeat goes on. Returns whether the edit must run its
    // lost-focus handling now (loseFocus), which notifies the parent.
    bool takeLinkedInt(int v, bool continuing);
    bool takeLinkedFloat(float v, bool continuing);

private:
    bool linkNeedsNotify(bool continuing);
};
