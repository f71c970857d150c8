/*
 * Shows three renderer program paths in read-only fields and lets a button beside each choose
 * another file. field maps a renderer to its string in the document's settings, and both load and
 * choosePath go through it. A chosen path is checked before it is stored, and the fields are then
 * refilled from the settings.
 */
#include "app/panels/path_setting_page.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include "app/ui/ui_services.h"
#include "document/quon_doc.h"
#include "settings/renderer_path.h"
#include "widgets/control_id.h"

namespace {

struct RendererRow {
    const char* caption;
    int editId;
    int setId;
};
// The row number is cast to Renderer, so the rows must stay in the order of that enum.
const RendererRow kRows[3] = {
    {"POV-Ray", 1115, 1119},
    {"MegaPov", 1190, 1254},
    {"BMRT( rendrib.exe )", 1251, 1256},
};

}  // namespace

PathSettingPage::PathSettingPage(const SettingsPageEntry& entry, CQuonDoc& doc, UiSource ui, QWidget* parent)
    : SettingsPage(entry, doc, parent), ui_(std::move(ui))
{
    for (int i = 0; i < 3; ++i) {
        addGroup(kRows[i].caption);
        auto* edit = new QLineEdit(this);
        setControlId(edit, kRows[i].editId);
        edit->setReadOnly(true);
        // The field ends 40 pixels before the right margin and the 36 wide button starts 36 before
        // it, a gap of 4.
        edit->setGeometry(kLeft, rowTop(), kWidth - 2 * kLeft - 40, kRowHeight);
        auto* set = new QPushButton(QCoreApplication::translate("Panel", "set"), this);
        setControlId(set, kRows[i].setId);
        set->setGeometry(kWidth - kLeft - 36, rowTop(), 36, kRowHeight);
        connect(set, &QPushButton::clicked, this, [this, i] { choosePath(Renderer(i)); });
        edits_[size_t(i)] = edit;
        nextRow();
    }
    finishLayout();
}

// Returns a reference, so an assignment in choosePath writes straight into the settings.
std::string& PathSettingPage::field(Renderer renderer)
{
    AppSettings& s = doc_.settings;
    switch (renderer) {
    case MegaPov: return s.megaPovPath;
    case Bmrt: return s.bmrtPath;
    case PovRay: break;
    }
    return s.povRayPath;
}

void PathSettingPage::load()
{
    for (int i = 0; i < 3; ++i) {
        QLineEdit* edit = edits_[size_t(i)];
        edit->setText(QString::fromStdString(field(Renderer(i))));
        // Shows the start of a path too long for the field.
        edit->setCursorPosition(0);
    }
}

void PathSettingPage::choosePath(Renderer renderer)
{
    UiServices* ui = ui_ ? ui_() : nullptr;
    if (!ui)
        return;
    std::string& path = field(renderer);
    FileChooserRequest request;
    request.initialName = QString::fromStdString(path);
    request.filter = QStringLiteral("Program|*||");
    const QString chosen = ui->chooseOpenFile(this, request);
    if (chosen.isEmpty())
        return;  // cancelled: the old path stays
    const std::string candidate = chosen.toStdString();
    // path still holds the old value here; an empty answer means the candidate is accepted.
    const std::string problem = rendererProgramProblem(candidate, path);
    if (!problem.empty()) {
        ui->message(this, QString::fromStdString(problem), QCoreApplication::translate("Panel", entry().caption),
                    MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    path = candidate;
    load();
}
