// A line for the main window's status bar from the core: it goes to the
// window registered as the status bar, if there is one.
#pragma once

#include <string>

class CQuonDoc;

void showStatusText(const CQuonDoc& doc, const std::string& text);
