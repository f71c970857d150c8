// RecordedMessages: message boxes collected instead of shown.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "document/user_messages.h"

struct RecordedMessages : UserMessages {
    std::vector<std::pair<std::string, std::string>> shown;  // text, caption
    void showMessage(const std::string& text, const std::string& caption) override
    {
        shown.emplace_back(text, caption);
    }
};
