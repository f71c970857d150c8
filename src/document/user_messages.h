// How core commands report to the user. The desktop program shows a modal
// message box with an OK button; tests record what was said.
#pragma once

#include "files/translatable_text.h"
#include <string>

// The message of commands that need a current object and find none.
inline constexpr const char* kNoObjectSelectedText = QUON_TEXT("Core", "オブジェクトが選択されていません");
inline constexpr const char* kErrorCaption = QUON_TEXT("Core", "エラー");

class UserMessages {
public:
    virtual ~UserMessages() = default;
    virtual void showMessage(const std::string& text, const std::string& caption) = 0;
};
