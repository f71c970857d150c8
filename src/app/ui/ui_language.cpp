/*
 * Decides the language of the texts, from the environment or from the command line, and installs
 * the matching translators. The two ways of choosing are independent of each other: languageOption
 * reports through its given flag whether the option was present, which lets a caller fall back to
 * languageFromEnvironment.
 */
#include "app/ui/ui_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

const QLatin1String kOptionName("--language");

bool isSourceLocale(const QString& locale)
{
    // "C.UTF-8" is the C locale with UTF-8 text, not a language.
    return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
           locale.startsWith(QLatin1String("C."));
}

UiLanguage languageOfName(const QString& name)
{
    return name.startsWith(QLatin1String("ja")) ? UiLanguage::Japanese : UiLanguage::English;
}

// Accepts the exact words only; on false, language keeps the value it had.
bool parseLanguageValue(const QString& value, UiLanguage& language)
{
    if (value == QLatin1String("en"))
        language = UiLanguage::English;
    else if (value == QLatin1String("ja"))
        language = UiLanguage::Japanese;
    else if (value == QLatin1String("spec"))
        language = UiLanguage::Source;
    else
        return false;
    return true;
}

bool loadInto(QCoreApplication& application, const QString& file, const QString& folder)
{
    // Until the load succeeds the unique_ptr owns the translator and frees it on failure.
    // Afterwards it is released to its parent, the application, because installTranslator takes no
    // ownership.
    auto translator = std::make_unique<QTranslator>(&application);
    if (!translator->load(file, folder))
        return false;
    QCoreApplication::installTranslator(translator.release());
    return true;
}

}  // namespace

UiLanguage languageFromEnvironment(const QProcessEnvironment& environment)
{
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QString::fromLatin1(name));
        // A variable that is set but empty is passed over: with LC_ALL empty and LANG
        // "ja_JP.UTF-8", LANG decides.
        if (!locale.isEmpty())
            break;
    }
    // Tested before LANGUAGE is read, so LANG "C" with LANGUAGE "ja" still gives the source texts.
    if (isSourceLocale(locale))
        return UiLanguage::Source;
    // Later entries are not tried: "fr:ja" yields "fr" and therefore English.
    const QString first = environment.value(QStringLiteral("LANGUAGE")).section(QLatin1Char(':'), 0, 0);
    return languageOfName(first.isEmpty() ? locale : first);
}

bool isLanguageOptionWithValue(const QString& argument)
{
    return argument == kOptionName;
}

LanguageOption languageOption(const QStringList& arguments)
{
    LanguageOption option;
    // Starts past the program name. A repeated option overrides the earlier one, while the first
    // bad value ends the scan.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--"))
            break;
        QString value;
        if (a == kOptionName) {
            option.given = true;
            if (i + 1 >= arguments.size()) {
                option.error = QStringLiteral("--language needs a value: en, ja or spec");
                return option;
            }
            // The next argument is taken whatever it looks like, so "--language --" reports "--"
            // as an unknown language instead of ending the options.
            value = arguments[++i];
        } else if (a.startsWith(kOptionName + QLatin1Char('='))) {
            option.given = true;
            // Skips the 10 characters of the name and the equals sign; "--language=" leaves an
            // empty value, which is rejected as unknown.
            value = a.mid(kOptionName.size() + 1);
        } else {
            continue;
        }
        if (!parseLanguageValue(value, option.language)) {
            option.error = QStringLiteral("unknown language '%1': use en, ja or spec").arg(value);
            return option;
        }
    }
    return option;
}

bool installUiLanguage(QCoreApplication& application, UiLanguage language)
{
    if (language == UiLanguage::Source)
        return true;
    const QString code = language == UiLanguage::Japanese ? QStringLiteral("ja") : QStringLiteral("en");
    // Qt's own texts (the standard buttons of message boxes and file
    // choosers) come from Qt's translations where they are installed.
    loadInto(application, QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Installed last because Qt searches the newest translator first, so the program's own texts
    // take precedence. Only this result is returned; missing Qt translations are tolerated.
    return loadInto(application, QStringLiteral("quonpatch_") + code, QStringLiteral(":/i18n"));
}
