#include "app/frame/tree_dialog_bar.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/window_registry.h"
#include "app/window_roles.h"

TreeTabDialog::TreeTabDialog(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("dialog166"));
    const struct { const char* text; int role; const char* what; } tabs[] = {
        {"Object", role::ObjectPanel, "object panel"},
        {"Light", role::LightPanel, "light panel"},
        {"Material", role::MaterialPanel, "material panel"},
        {"etc.", role::SettingsPanel, "settings panel"},
    };
    for (const auto& tab : tabs) {
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("panel%1").arg(tab.role));
        auto* layout = new QVBoxLayout(page);
        auto* note = new QLabel(QStringLiteral("(%1 not built yet)").arg(QString::fromLatin1(tab.what)), page);
        note->setAlignment(Qt::AlignCenter);
        note->setEnabled(false);
        layout->addWidget(note);
        addTab(page, QString::fromLatin1(tab.text));
        registerAppWindow(page, tab.role);
    }
}
