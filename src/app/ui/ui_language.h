// The language of the program's texts: chosen from the locale variables or
// by `--language`, and installed as the translations built into the program.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QCoreApplication;

// Source: the texts as the code writes them (mixed English and Japanese),
// kept in the C and POSIX locales. English and Japanese translate them.
enum class UiLanguage { Source, English, Japanese };

// As gettext reads the variables: LC_ALL, else LC_MESSAGES, else LANG names
// the locale; unset or C/POSIX keeps the source texts. Otherwise the first
// entry of LANGUAGE (when set) or that locale decides: "ja..." is Japanese,
// anything else English.
UiLanguage languageFromEnvironment(const QProcessEnvironment& environment);

// The value of "--language en|ja|spec" (or "--language=..."). `given` is
// false when the option is absent; `error` is set for a missing or unknown
// value. Nothing after "--" counts.
struct LanguageOption {
    bool given = false;
    UiLanguage language = UiLanguage::Source;
    QString error;
};
LanguageOption languageOption(const QStringList& arguments);

// True for "--language" when its value is the next argument.
bool isLanguageOptionWithValue(const QString& argument);

// Installs the translation of `language` into the application (nothing for
// Source). False when the built-in translation is missing.
bool installUiLanguage(QCoreApplication& application, UiLanguage language);
