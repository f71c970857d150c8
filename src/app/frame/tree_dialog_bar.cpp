#include "app/frame/tree_dialog_bar.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/widget_window.h"
#include "widgets/control_id.h"

TreeTabDialog::TreeTabDialog(WidgetRegistrations& registrations, QWidget* parent) : QTabWidget(parent)
{
    setControlId(this, 166);
    setMinimumWidth(240);
    const struct { const char* text; int role; int dialog; const char* what; } tabs[] = {
        {"Object", kRoleObjectPanel, 167, "object panel"},
        {"Light", kRoleLightPanel, 180, "light panel"},
        {"Material", kRoleMaterialPanel, 182, "material panel"},
        {"etc.", kRoleEtcPanel, 168, "settings panel"},
    };
    for (const auto& tab : tabs) {
        auto* page = new QWidget(this);
        setControlId(page, tab.dialog);
        auto* layout = new QVBoxLayout(page);
        auto* note = new QLabel(QStringLiteral("(%1 not built yet)").arg(QString::fromLatin1(tab.what)), page);
        note->setAlignment(Qt::AlignCenter);
        note->setEnabled(false);
        layout->addWidget(note);
        addTab(page, QString::fromLatin1(tab.text));
        registrations.add(page, tab.role);
    }
}
