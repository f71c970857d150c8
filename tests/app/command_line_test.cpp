// quonpatch's own options: which one answers, and what the help says about
// where the data comes from.
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

// The argument lists begin with the program name, as a real command line does. The rows fix the
// order of precedence: help wins over version, an option must match as a whole word, and after a
// bare "--" even "--help" counts as a file.
TEST(CommandLine, HelpOrVersionAnswerBeforeAnyWindow)
{
    const struct {
        QStringList arguments;
        StartAction action;
    } cases[] = {
        {{"quonpatch"}, StartAction::Run},
        {{"quonpatch", "scene.spt"}, StartAction::Run},
        {{"quonpatch", "-platform", "offscreen", "scene.qps"}, StartAction::Run},
        {{"quonpatch", "--version"}, StartAction::Version},
        {{"quonpatch", "--help"}, StartAction::Help},
        {{"quonpatch", "-h", "scene.spt"}, StartAction::Help},
        {{"quonpatch", "--version", "--help"}, StartAction::Help},  // help says more
        {{"quonpatch", "--", "--help"}, StartAction::Run},          // a file named --help
        {{"quonpatch", "--helpful.spt"}, StartAction::Run},
    };
    // The joined arguments are printed on failure, since all rows share this one check.
    for (const auto& c : cases)
        EXPECT_EQ(startAction(c.arguments), c.action) << c.arguments.join(' ').toStdString();
}

TEST(CommandLine, UsageNamesTheDataFolderAndVersionTheProgram)
{
    const QString usage = programUsage(QStringLiteral("/opt/q/share/quonpatch"));
    EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: quonpatch ")));
    // The line breaks on both sides make the test demand the folder on a line of its own, indented
    // by two spaces, and not merely somewhere in the text.
    EXPECT_TRUE(usage.contains(QStringLiteral("\n  /opt/q/share/quonpatch\n")));
    EXPECT_TRUE(programUsage(QString()).contains(QStringLiteral("(no data folder is installed)")));
    EXPECT_TRUE(programVersion().startsWith(QStringLiteral("quonpatch (quonPatch) ")));
    EXPECT_TRUE(programVersion().endsWith(QLatin1Char('\n')));
}

}  // namespace
