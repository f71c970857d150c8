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

// Reads the text by position into `settings`: every value that can be
// read is taken, one that cannot (a word where a number belongs, a number
// too large) leaves its field as it was, and a text that ends early leaves
// the rest. Values that would break drawing are brought into range. True
// when every value was there and readable; `message` lists the faults and
// the values changed (it may be set on success too).
bool parseSettingsText(std::string_view utf8Text, AppSettings& settings, std::string& message);

// What loading found, for the save at exit.
struct SettingsFileState {
    // The file read without a fault and without a changed value (or did not exist).
    bool readCleanly = true;
    // The settings right after loading, as the file would hold them.
    std::string textAsLoaded;
};

// Fills `settings` from the file. A missing file is written from the values
// in memory. Returns an empty string when all went well, otherwise a
// message for the user.
std::string LoadSettingsFile(const std::string& programFolder, AppSettings& settings, SettingsFileState& state);
std::string LoadSettingsFile(const std::string& programFolder, AppSettings& settings);

// Replaces the file with these settings (written beside it, then renamed, so
// a failure leaves the old file). Returns an empty string or the message.
std::string SaveSettingsFile(const std::string& programFolder, const AppSettings& settings);

// The save at exit: a file that read cleanly is replaced. One that did not
// is left alone unless a setting changed since loading; then the old file is
// first copied to quon.ini.bak (when that fails nothing is replaced).
std::string SaveSettingsFileAtExit(const std::string& programFolder, const AppSettings& settings,
                                   const SettingsFileState& state);
