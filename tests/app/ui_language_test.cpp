// The language of the interface: chosen from the locale variables or by
// --language, and the built-in translations it installs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include "app/scene/scene_file_commands.h"
#include "app/support/scripted_ui.h"
#include "app/ui/ui_language.h"
#include "document/quon_doc.h"

namespace {

// Checks how the interface language is picked and what the translations then deliver. The first
// tests feed hand-built environments and argument lists to the choosing functions and compare the
// result. The next ones install a language on the running application and look texts up by context
// and source text. Installed translators are shared by the whole process, so each test holds them
// in a scoped object that removes them again. The last tests read the .ts files directly and look
// for gaps in their coverage.
QProcessEnvironment environmentOf(std::initializer_list<std::pair<const char*, const char*>> variables)
{
    QProcessEnvironment environment;
    for (const auto& [name, value] : variables)
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return environment;
}

TEST(UiLanguage, FollowsTheLocaleVariablesAsGettextDoes)
{
    using L = UiLanguage;
    // An empty environment counts like the C locale and gives Source. A real locale that is not
    // Japanese, such as de_DE or fr_FR, gives English instead.
    const struct {
        QProcessEnvironment environment;
        UiLanguage language;
    } cases[] = {
        {environmentOf({}), L::Source},
        {environmentOf({{"LANG", "C"}}), L::Source},
        {environmentOf({{"LANG", "C.UTF-8"}}), L::Source},
        {environmentOf({{"LANG", "POSIX"}}), L::Source},
        {environmentOf({{"LANG", "ja_JP.UTF-8"}}), L::Japanese},
        {environmentOf({{"LANG", "en_GB.UTF-8"}}), L::English},
        {environmentOf({{"LANG", "de_DE.UTF-8"}}), L::English},
        // LC_ALL wins over LC_MESSAGES, which wins over LANG.
        {environmentOf({{"LANG", "en_US.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}), L::Japanese},
        {environmentOf({{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "C"}}), L::Source},
        {environmentOf({{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}), L::English},
        // LANGUAGE's first entry decides, except in the C locale.
        {environmentOf({{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ja:en"}}), L::Japanese},
        {environmentOf({{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "en_GB:ja"}}), L::English},
        {environmentOf({{"LANG", "C.UTF-8"}, {"LANGUAGE", "ja"}}), L::Source},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageFromEnvironment(c.environment), c.language)
            << c.environment.toStringList().join(' ').toStdString();
}

TEST(UiLanguage, OptionOverridesWithAKnownValue)
{
    using L = UiLanguage;
    // The given flag tells an explicit "spec" from no option at all, as both yield Source. An
    // unknown or absent value still counts as given, but with an error. After a bare "--" the
    // option is no longer recognised.
    const struct {
        QStringList arguments;
        bool given;
        UiLanguage language;
        bool error;
    } cases[] = {
        {{"quonpatch", "scene.qps"}, false, L::Source, false},
        {{"quonpatch", "--language", "ja", "scene.qps"}, true, L::Japanese, false},
        {{"quonpatch", "--language=en"}, true, L::English, false},
        {{"quonpatch", "--language", "spec"}, true, L::Source, false},
        {{"quonpatch", "--language", "de"}, true, L::Source, true},
        {{"quonpatch", "--language"}, true, L::Source, true},
        {{"quonpatch", "--", "--language", "ja"}, false, L::Source, false},
    };
    for (const auto& c : cases) {
        const LanguageOption option = languageOption(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(option.given, c.given) << what;
        EXPECT_EQ(!option.error.isEmpty(), c.error) << what;
        // With an error only the flag and the message count, so the language column of those two
        // rows is not compared.
        if (!c.error) {
            EXPECT_EQ(option.language, c.language) << what;
        }
    }
}

// Installs a language for one test and takes it away again.
class InstalledLanguage {
public:
    explicit InstalledLanguage(UiLanguage language) { installed = installUiLanguage(*qApp, language); }
    ~InstalledLanguage()
    {
        // Finds translators only as direct children of the application, and removes all of them,
        // whoever installed them. Two of these objects must therefore not overlap, or the first to
        // go takes the other's translators along. findChildren returns a list of its own, so
        // deleting children does not disturb the loop.
        for (QTranslator* t : qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    bool installed = false;
};

QString tr(const char* context, const char* text)
{
    // translate returns the given text itself when no installed translator has an entry for it.
    return QCoreApplication::translate(context, text);
}

TEST(UiLanguage, TranslationsAreBuiltIn)
{
    {
        // The block removes English before Japanese is installed. With both in place, a text
        // absent from the Japanese file could be answered in English and hide the gap.
        InstalledLanguage english(UiLanguage::English);
        ASSERT_TRUE(english.installed);
        EXPECT_EQ(tr("Dialog", "ｷｬﾝｾﾙ"), QStringLiteral("Cancel"));
        // The pattern between the pipes is part of the translated text and has to come through
        // unchanged.
        EXPECT_EQ(tr("FileFilter", "POV-Rayﾌｧｲﾙ(*.pov)|*.pov||"), QStringLiteral("POV-Ray file (*.pov)|*.pov||"));
        EXPECT_EQ(tr("Core", "オブジェクトが選択されていません"), QStringLiteral("No object is selected"));
        EXPECT_EQ(tr("Menu", "&File"), QStringLiteral("&File"));  // English stays as it is
    }
    {
        InstalledLanguage japanese(UiLanguage::Japanese);
        ASSERT_TRUE(japanese.installed);
        EXPECT_EQ(tr("Menu", "&File"), QStringLiteral("ファイル(&F)"));
        EXPECT_EQ(tr("Command", "Save &As..."), QStringLiteral("名前を付けて保存(&A)..."));
        EXPECT_EQ(tr("Dialog", "ｷｬﾝｾﾙ"), QStringLiteral("キャンセル"));
    }
    // The source texts come back once no translation is installed.
    EXPECT_EQ(tr("Dialog", "ｷｬﾝｾﾙ"), QStringLiteral("ｷｬﾝｾﾙ"));
    InstalledLanguage source(UiLanguage::Source);
    // Source leaves the texts as they are, yet installing it must still report success.
    EXPECT_TRUE(source.installed);
    EXPECT_EQ(tr("Menu", "&File"), QStringLiteral("&File"));
}

TEST(UiLanguage, TextsMadeBeforeTheLanguageIsInstalledFollowIt)
{
    // The scene file chooser's filter is made when Save As asks, not when
    // the program is loaded: the translation installed at start reaches it.
    CQuonDoc doc(DocumentMode::Batch);
    doc.onNewDocument();
    ScriptedUi ui;
    InstalledLanguage english(UiLanguage::English);
    // ScriptedUi returns its empty savePath here, which means cancel, but it records the request
    // first, so the filter can be checked below.
    EXPECT_FALSE(runSaveAs(doc, ui, nullptr));  // the chooser is cancelled
    ASSERT_EQ(ui.saveChoosers.size(), 1u);
    EXPECT_EQ(ui.saveChoosers[0].filter, QStringLiteral("quonPatch scene (*.qps)|*.qps||"));
}

struct TsMessage {
    QString context, source, translation;
    bool finished = false;
};

// Reads the file in one forward pass. A context's name comes before its messages, so the last name
// read applies to each message until the next one.
std::vector<TsMessage> readTsFile(const QString& name)
{
    QFile file(QStringLiteral(QUON_TEST_DATA_DIR "/../data/translations/") + name);
    // ASSERT macros work only in functions returning void, so this one reports the failure and
    // goes on. The callers stop when the list is empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    std::vector<TsMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Source and translation elements fill in the entry added here, so it must exist
            // before back() is used.
            messages.push_back({context, {}, {}, false});
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attributes must be read before readElementText, which moves the reader on. Qt
            // marks open entries with a type such as "unfinished"; a finished one has no type.
            messages.back().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

bool hasJapanese(const QString& text)
{
    // The first range holds kana, ideographs and their punctuation, the second the half-width and
    // full-width forms. A text in half-width katakana such as "ｷｬﾝｾﾙ" is found only through the
    // second.
    static const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(japanese);
}

TEST(UiLanguage, EnglishCoversEveryJapaneseText)
{
    const std::vector<TsMessage> messages = readTsFile(QStringLiteral("quonpatch_en.ts"));
    // Without this check an empty list would pass, since the loop would have nothing to test.
    ASSERT_FALSE(messages.empty());
    for (const TsMessage& m : messages) {
        if (!hasJapanese(m.source))
            continue;
        // Testing the translation for Japanese too catches an entry whose source text was merely
        // copied over.
        EXPECT_TRUE(m.finished && !m.translation.isEmpty() && !hasJapanese(m.translation))
            << m.context.toStdString() << ": " << m.source.toStdString();
    }
}

TEST(UiLanguage, JapaneseCoversTheMenusAndTheirTips)
{
    const std::vector<TsMessage> messages = readTsFile(QStringLiteral("quonpatch_ja.ts"));
    ASSERT_FALSE(messages.empty());
    for (const TsMessage& m : messages) {
        // Single letters (the axis keys x, y, z) read the same in both.
        if ((m.context != QLatin1String("Menu") && m.context != QLatin1String("Command")) || m.source.size() < 2)
            continue;
        EXPECT_TRUE(m.finished && !m.translation.isEmpty())
            << m.context.toStdString() << ": " << m.source.toStdString();
        // A menu text keeps its mnemonic letter.
        const int amp = m.source.indexOf(QLatin1Char('&'));
        // Skips texts with no ampersand and those where it is the last character, as no letter
        // follows it.
        if (amp >= 0 && amp + 1 < m.source.size()) {
            // For "&File" amp is 0 and the letter F, so "ファイル(&F)" passes. The letter is raised to
            // upper case first: a source with "&x" needs "&X" in the translation.
            EXPECT_TRUE(m.translation.contains(QLatin1Char('&') + m.source[amp + 1].toUpper()))
                << m.source.toStdString() << " -> " << m.translation.toStdString();
        }
    }
}

}  // namespace
