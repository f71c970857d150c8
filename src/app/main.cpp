// quonPatch: the desktop program.
#include <QApplication>

#include "app/quon_app.h"
#include "app/ui/qt_ui_services.h"
#include "document/quon_doc.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quonPatch"));
    QtUiServices ui;
    CQuonApp quon(ui, currentDirectory());
    if (!quon.initInstance(QApplication::arguments()))
        return 1;
    return QApplication::exec();
}
