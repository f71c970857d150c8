/*
 * Lays out the about box: the program icon beside two lines of text, with a single OK button
 * below. Nothing is read back from it.
 */
#include "app/frame/about_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/frame/app_icon.h"

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dialog100"));
    setWindowTitle(QCoreApplication::translate("AboutDialog", "Version(quonPatch)"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(appIcon().pixmap(32, 32));
    // Aligned to the top, the icon stays level with the first line of text instead of centring on
    // the column.
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(new QLabel(QStringLiteral("quonPatch Version 2.0"), this));
    texts->addWidget(
        new QLabel(QCoreApplication::translate("AboutDialog", "A modeller for spline-patch surfaces"), this));
    row->addLayout(texts);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    // The button box only emits accepted(); without this connection a click on OK would leave the
    // dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}
