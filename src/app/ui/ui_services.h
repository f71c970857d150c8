// The program's conversations with the user: message boxes, file choosers,
// the small option dialogs that precede a command, and opening a document
// with the desktop. Commands reach them only through this interface, so
// that tests can answer them.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/ui/recent_files.h"

class QWidget;

enum class MessageButtons { Ok, YesNo, SaveDiscardCancel };
enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageAnswer { Ok, Yes, No, Save, Discard, Cancel };

// A file chooser as the commands describe it: default extension, the
// initial name ("*.spt") and a filter in the "text(*.ext)|*.ext||" form.
struct FileChooserRequest {
    QString defaultExtension;
    QString initialName;
    QString filter;
};

// Values of the Import Setting dialog.
struct ImportDialogValues {
    std::array<uint32_t, 8> layerColours{};
    bool shiftCenter = false;
};

// Values of the export-set dialog (dialog 144, caption "Set").
struct ExportSetValues {
    int exportAll = 0;  // 0: the current object, 1: all objects merged
    bool createAllSurfaces = false;
};

// What the surface mesh export asks before the file name.
struct SurfaceMeshValues {
    double creaseAngle = 30;  // degrees; see SurfaceMeshOptions
};

// The progress of a long task, shown to the user once it has run for a
// moment, with a Cancel button.
class ProgressReport {
public:
    virtual ~ProgressReport() = default;
    // `share` runs from 0 to 1; false once the user has cancelled.
    virtual bool update(double share) = 0;
    // What the task does now, for a task of several steps.
    virtual void setLabel(const QString& label) = 0;
};

class UiServices {
public:
    virtual ~UiServices() = default;

    // The File menu's recent files.
    RecentFiles& recentFiles() { return recentFiles_; }

    virtual MessageAnswer message(QWidget* parent, const QString& text, const QString& caption,
                                  MessageButtons buttons, MessageIcon icon) = 0;
    // The chosen path, or an empty string when the user cancelled.
    virtual QString chooseOpenFile(QWidget* parent, const FileChooserRequest& request) = 0;
    virtual QString chooseSaveFile(QWidget* parent, const FileChooserRequest& request) = 0;
    // False when the user cancelled; `values` holds the dialog's defaults on entry.
    virtual bool askImportSetting(QWidget* parent, ImportDialogValues& values) = 0;
    virtual bool askExportSet(QWidget* parent, bool offerCreateAll, ExportSetValues& values) = 0;
    // The surface mesh export's dialog; false when it is cancelled.
    virtual bool askSurfaceMesh(QWidget* parent, SurfaceMeshValues& values) = 0;
    // Opens a local file with the desktop's viewer. `whenItFails` runs when
    // there is none or it could not show the file, possibly later, from
    // the event loop.
    virtual void openWithDesktop(const QString& path, std::function<void()> whenItFails) = 0;
    // Shows a local page in the program's own help window.
    virtual void showHelpPage(QWidget* parent, const QString& path) = 0;
    virtual void setWaitCursor(bool on) = 0;
    // Progress of a task that may take long; none (null) where nobody watches.
    virtual std::unique_ptr<ProgressReport> beginProgress(QWidget* /*parent*/, const QString& /*label*/)
    {
        return nullptr;
    }

protected:
    // The program's services keep the list in the settings store; a test's
    // list lives for the test only.
    explicit UiServices(RecentFiles::Store recentStore = RecentFiles::Store::Memory,
                        const QString& recentStoreFile = QString())
        : recentFiles_(recentStore, recentStoreFile)
    {
    }

private:
    RecentFiles recentFiles_;
};

// The caption of message boxes that name none: the program's title.
inline constexpr char kAppTitle[] = "quonPatch";
