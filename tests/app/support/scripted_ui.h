// UiServices for tests: records every message box, file chooser and option
// dialog the program asks for, and answers them from a script.
#pragma once

#include <QString>

#include <deque>
#include <vector>

#include "app/ui/ui_services.h"

class ScriptedUi : public UiServices {
public:
    struct Message {
        QString text;
        QString caption;
        MessageButtons buttons;
    };

    // Answers of the message boxes, in order; Yes (or Ok) once they run out.
    std::deque<MessageAnswer> answers;
    std::vector<Message> messages;

    // What the file choosers return; an empty path is a cancel. The save
    // chooser gives the `savePaths` in order first, then `savePath`.
    QString openPath;
    QString savePath;
    std::deque<QString> savePaths;
    std::vector<FileChooserRequest> openChoosers;
    std::vector<FileChooserRequest> saveChoosers;

    bool acceptImportSetting = true;
    bool overrideImportSetting = false;
    ImportDialogValues importAnswer;
    std::vector<ImportDialogValues> importDefaultsSeen;

    bool acceptExportSet = true;
    ExportSetValues exportSetAnswer;
    std::vector<bool> exportSetOffers;  // whether "Create all surfaces" was offered

    bool acceptSurfaceMesh = true;
    SurfaceMeshValues surfaceMeshAnswer;
    int surfaceMeshAsked = 0;

    bool desktopOpens = true;
    std::vector<QString> opened;
    std::vector<QString> helpPages;  // shown in the program's own help window
    int waitCursorDepth = 0;

    // Progress reports: their labels (the first and each change), how many
    // updates they got in all, and the step in which the user cancels: at
    // the first update under a label holding this text (never when empty).
    std::vector<QString> progressLabels;
    int progressUpdates = 0;
    QString cancelProgressDuring;

    MessageAnswer message(QWidget*, const QString& text, const QString& caption, MessageButtons buttons,
                          MessageIcon) override
    {
        messages.push_back({text, caption, buttons});
        // Unscripted, the unsaved-changes question discards: a test that
        // does not ask about it ends without a file chooser.
        MessageAnswer answer = buttons == MessageButtons::YesNo               ? MessageAnswer::Yes
                               : buttons == MessageButtons::SaveDiscardCancel ? MessageAnswer::Discard
                                                                              : MessageAnswer::Ok;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        return answer;
    }
    QString chooseOpenFile(QWidget*, const FileChooserRequest& request) override
    {
        openChoosers.push_back(request);
        return openPath;
    }
    QString chooseSaveFile(QWidget*, const FileChooserRequest& request) override
    {
        saveChoosers.push_back(request);
        if (!savePaths.empty()) {
            const QString path = savePaths.front();
            savePaths.pop_front();
            return path;
        }
        return savePath;
    }
    bool askImportSetting(QWidget*, ImportDialogValues& values) override
    {
        importDefaultsSeen.push_back(values);
        if (acceptImportSetting && overrideImportSetting)
            values = importAnswer;
        return acceptImportSetting;
    }
    bool askExportSet(QWidget*, bool offerCreateAll, ExportSetValues& values) override
    {
        exportSetOffers.push_back(offerCreateAll);
        if (acceptExportSet)
            values = exportSetAnswer;
        return acceptExportSet;
    }
    bool askSurfaceMesh(QWidget*, SurfaceMeshValues& values) override
    {
        ++surfaceMeshAsked;
        if (acceptSurfaceMesh)
            values = surfaceMeshAnswer;
        return acceptSurfaceMesh;
    }
    void openWithDesktop(const QString& path, std::function<void()> whenItFails) override
    {
        opened.push_back(path);
        if (!desktopOpens)
            whenItFails();
    }
    void showHelpPage(QWidget*, const QString& path) override { helpPages.push_back(path); }
    void setWaitCursor(bool on) override { waitCursorDepth += on ? 1 : -1; }

    class ScriptedProgress : public ProgressReport {
    public:
        explicit ScriptedProgress(ScriptedUi& ui) : ui_(ui) {}
        bool update(double) override
        {
            ++ui_.progressUpdates;
            return ui_.cancelProgressDuring.isEmpty() ||
                   !ui_.progressLabels.back().contains(ui_.cancelProgressDuring);
        }
        void setLabel(const QString& label) override { ui_.progressLabels.push_back(label); }

    private:
        ScriptedUi& ui_;
    };
    std::unique_ptr<ProgressReport> beginProgress(QWidget*, const QString& label) override
    {
        progressLabels.push_back(label);
        return std::make_unique<ScriptedProgress>(*this);
    }

    QString lastText() const { return messages.empty() ? QString() : messages.back().text; }
    QString lastCaption() const { return messages.empty() ? QString() : messages.back().caption; }
};
