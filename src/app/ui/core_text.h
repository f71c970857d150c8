// The core's texts as the desktop shows them: translated line by line in
// the context "Core" (see files/translatable_text.h), so that a message
// the core builds from a marked headline and details ("POV_Rayを起動
// できませんでした\nRenderer: ...") is translated where it can be.
#pragma once

#include <QString>

#include <string>

QString coreText(const std::string& text);
