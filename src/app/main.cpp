// quonPatch: the desktop program.
#include <QApplication>
#include <QSurfaceFormat>

#include "app/quon_app.h"
#include "app/ui/qt_ui_services.h"
#include "document/quon_doc.h"
#include "io/text/temporary_files.h"
#include "view/gl/gl_viewport.h"

int main(int argc, char** argv)
{
    // The editing windows draw with fixed-function OpenGL.
    QSurfaceFormat::setDefaultFormat(GlViewport::surfaceFormat());
    installTemporaryFileCleanup();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quonPatch"));
    QtUiServices ui;
    CQuonApp quon(ui, currentDirectory());
    if (!quon.initInstance(QApplication::arguments()))
        return 1;
    return QApplication::exec();
}
