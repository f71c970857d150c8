/*
 * Looks the help page up on disk and hands it to the desktop's viewer. The short overload only
 * supplies the installed data folders; the long one does the work with whatever folders it is
 * given.
 */
#include "app/scene/help_command.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include "app/data_paths.h"
#include "app/ui/ui_services.h"
#include "document/quon_doc.h"

void openHelp(const CQuonDoc& doc, UiServices& ui, QWidget* parent)
{
    openHelp(doc, ui, parent, installedDataFolders());
}

void openHelp(const CQuonDoc& doc, UiServices& ui, QWidget* parent, const QStringList& dataFolders)
{
    const QString page =
        findDataFile(QString::fromStdString(doc.programFolder), QStringLiteral("help.html"), dataFolders);
    // isFile() is false for an empty path and for a folder too, so both end in the warning.
    if (!QFileInfo(page).isFile()) {
        ui.message(parent, QCoreApplication::translate("Message", "ヘルプが見つかりませんでした"),
                   QString::fromLatin1(kAppTitle), MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    // A machine without a web browser, or whose opener finds no viewer,
    // still gets its guide.
    ui.openWithDesktop(page, [&ui, window = QPointer<QWidget>(parent), page] { ui.showHelpPage(window, page); });
}
