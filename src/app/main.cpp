// quonPatch: the desktop program.
#include <QApplication>
#include <QDir>
#include <QSurfaceFormat>

#include <cstdio>

#include "app/command_line.h"
#include "app/qt_ui_services.h"
#include "app/quon_app.h"
#include "app/ui/settings_location.h"
#include "app/ui/ui_language.h"
#include "document/quon_doc.h"
#include "files/temporary_files.h"
#include "view/gl/gl_viewport.h"

namespace {

// --help and --version need no display: a core application finds the
// program's folder, and nothing else starts.
int answerWithoutWindow(int argc, char** argv, StartAction action)
{
    QCoreApplication core(argc, argv);
    const QString text = action == StartAction::Help ? programUsage(existingDataFolder()) : programVersion();
    const QByteArray bytes = text.toLocal8Bit();
    // fwrite may only fill the buffer, so the flush is checked too; an output that cannot be
    // written then ends with exit code 1.
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) ||
        std::fflush(stdout) != 0)
        return 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Collected by hand, because QCoreApplication::arguments() needs an application object, and
    // the arguments decide which kind is made.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const StartAction action = startAction(arguments);
    if (action != StartAction::Run)
        return answerWithoutWindow(argc, argv, action);
    const LanguageOption language = languageOption(arguments);
    // A bad language option ends with code 2 before any display is needed; a failed start below
    // gives 1.
    if (!language.error.isEmpty()) {
        std::fprintf(stderr, "quonpatch: %s\n", language.error.toLocal8Bit().constData());
        return 2;
    }

    // The editing windows draw with fixed-function OpenGL.
    QSurfaceFormat::setDefaultFormat(GlViewport::surfaceFormat());
    installTemporaryFileCleanup();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quonPatch"));
    // A language given on the command line wins over the environment. This comes before the
    // windows are made, because widgets such as the panels translate their texts in their
    // constructors.
    installUiLanguage(application, language.given
                                       ? language.language
                                       : languageFromEnvironment(QProcessEnvironment::systemEnvironment()));
    // applicationDirPath() needs the application object, so this cannot move above it.
    const SettingsLocation settings =
        chooseSettingsLocation(QCoreApplication::applicationDirPath(), QProcessEnvironment::systemEnvironment());
    QtUiServices ui(QDir::currentPath(), settings.folder);
    // Declared after ui, which it is given, and so destroyed before it.
    CQuonApp quon(ui, currentDirectory(), settings.folder.toStdString());
    quon.setStartupNote(settings.note);
    // Qt's own list is passed here, from which QApplication has taken the options it handles
    // itself, such as -style.
    if (!quon.initInstance(QApplication::arguments()))
        return 1;
    return QApplication::exec();
}
