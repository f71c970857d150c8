// How core commands report to the user. The desktop program shows a modal
// message box with an OK button; tests record what was said.
#pragma once

#include <string>

class UserMessages {
public:
    virtual ~UserMessages() = default;
    virtual void showMessage(const std::string& text, const std::string& caption) = 0;
};
