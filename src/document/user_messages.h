// How core commands report to the user. The desktop program shows a modal
// message box with an OK button; tests record what was said.
#pragma once

#include <string>

// The message of commands that need a current object and find none.
inline constexpr const char* kNoObjectSelectedText = "オブジェクトが選択されていません";
inline constexpr const char* kErrorCaption = "エラー";

class UserMessages {
public:
    virtual ~UserMessages() = default;
    virtual void showMessage(const std::string& text, const std::string& caption) = 0;
};
