// quon.ini: the text file in the start-up folder that keeps AppSettings
// between runs. Written once at exit, read once at start-up, strictly by
// position: labels and section heads are skipped, only their count matters.
#pragma once

#include <string>
#include <string_view>

#include "settings/app_settings.h"

// programFolder + "/quon.ini" (the folder carries no trailing separator).
std::string settingsFilePath(const std::string& programFolder);

// The file's text (UTF-8, LF line ends) for these settings.
std::string formatSettingsText(const AppSettings& settings);

// Reads the text by position into a copy and commits it to `settings` only
// when every field was read; on failure `settings` is untouched and
// `message` says what was wrong and on which line. A successful read may
// still leave a note in `message` (a count brought back into its range).
bool parseSettingsText(std::string_view utf8Text, AppSettings& settings, std::string& message);

// Fills `settings` from the file. A missing file is written from the values
// in memory. Returns an empty string when all went well, otherwise a
// message for the user; the settings in force are then kept as they were.
std::string LoadSettingsFile(const std::string& programFolder, AppSettings& settings);

// Replaces the file with these settings (written beside it, then renamed, so
// a failure leaves the old file). Returns an empty string or the message.
std::string SaveSettingsFile(const std::string& programFolder, const AppSettings& settings);
