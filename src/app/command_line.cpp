/*
 * Works out what the start-up options ask for and builds the texts that answer them. startAction
 * reduces the arguments to one StartAction, and programUsage takes a folder such as
 * existingDataFolder returns, where an empty string means that none is there. No state is kept
 * between the calls.
 */
#include "app/command_line.h"

#include <QDir>
#include <QFileInfo>

#include "app/data_paths.h"

StartAction startAction(const QStringList& arguments)
{
    StartAction action = StartAction::Run;
    // Index 0 is the program's own name, so the scan starts at 1.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--"))
            break;
        if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            return StartAction::Help;
        // Noted but not returned at once, so that a later --help still wins: "--version --help"
        // gives Help, while "--version -- --help" stops at the "--" and gives Version.
        if (a == QLatin1String("--version"))
            action = StartAction::Version;
    }
    return action;
}

QString programUsage(const QString& dataFolder)
{
    return QStringLiteral(
               "Usage: quonpatch [OPTION]... [FILE.qps | FILE.spt]\n"
               "Start the quonPatch spline-patch modeller. With FILE.qps, open that scene\n"
               "file; with FILE.spt, import that sPatch file as File > Import does, with the\n"
               "Import Setting dialog's defaults.\n"
               "\n"
               "  -h, --help     display this help and exit\n"
               "      --version  output version information and exit\n"
               "      --language en|ja|spec\n"
               "                 show the program in English, in Japanese or with its\n"
               "                 original texts (default: from LANGUAGE, LC_ALL,\n"
               "                 LC_MESSAGES and LANG)\n"
               "\n"
               "Qt's own options (such as -platform NAME) are accepted as well.\n"
               "The settings file quon.ini and the recent files are kept in\n"
               "$XDG_CONFIG_HOME/quonpatch (~/.config/quonpatch), or beside the program\n"
               "when a quon.ini lies there, or in $QUONPATCH_CONFIG_DIR when that is set.\n"
               "The shapes of Model > Insert (\"Clip Shapes\") and the user guide\n"
               "(help.html) come from the folder the program starts in when it holds them,\n"
               "otherwise from\n"
               "  %1\n"
               "quonpatch-convert converts files without a window; see its --help.\n")
        .arg(dataFolder.isEmpty() ? QStringLiteral("(no data folder is installed)") : dataFolder);
}

QString programVersion()
{
    return QStringLiteral("quonpatch (quonPatch) %1\n").arg(QStringLiteral(QUON_VERSION));
}

QString existingDataFolder()
{
    // The order of the list decides when several folders exist. isDir passes over a plain file of
    // that name, and the result is made absolute and cleaned of ".." parts so that the usage text
    // shows a full path.
    for (const QString& folder : installedDataFolders())
        if (QFileInfo(folder).isDir())
            return QDir::cleanPath(QDir(folder).absolutePath());
    return QString();
}
