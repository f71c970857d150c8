#include "app/scene/help_command.h"

#include <QFileInfo>

#include "app/data_paths.h"
#include "app/ui/ui_services.h"
#include "document/quon_doc.h"

void openHelp(const CQuonDoc& doc, UiServices& ui, QWidget* parent)
{
    const QString page = findDataFile(QString::fromStdString(doc.programFolder), QStringLiteral("help.html"));
    if (QFileInfo::exists(page) && ui.openWithDesktop(page))
        return;
    ui.message(parent, QStringLiteral("ヘルプが見つかりませんでした"), QString::fromLatin1(kAppTitle),
               MessageButtons::Ok, MessageIcon::Warning);
}
