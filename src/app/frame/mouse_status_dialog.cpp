/*
 * Shows what the left, middle and right mouse buttons do, in three read-only edits. A mode number
 * comes in through the MouseModeDisplay methods, becomes a translated text with a button prefix
 * and goes into its edit. The mode itself is not kept here: the text getters read the edits back.
 * The edits get their places in resizeEvent.
 */
#include "app/frame/mouse_status_dialog.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "view/mouse_modes.h"
#include "widgets/control_id.h"

static QLineEdit* makeStatusEdit(QWidget* parent, int id)
{
    auto* edit = new QLineEdit(parent);
    setControlId(edit, id);
    edit->setReadOnly(true);
    // Without this a click or the Tab key could take the keyboard focus from the window being
    // worked in.
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

static QString modeText(const char* prefix, int mode)
{
    // A one-line edit shows the tab of "(POV-Ray)\tRendering ..." as a wide gap.
    QString name = QCoreApplication::translate("Panel", mouseModeName(mode));
    // Tabs are replaced after the translation, because the lookup needs the source text with its
    // tab. "(POV-Ray)\tRendering" on the left button gives " L : (POV-Ray) Rendering".
    return QString::fromUtf8(prefix) + name.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

MouseStatusDialog::MouseStatusDialog(QWidget* parent) : QWidget(parent)
{
    setControlId(this, 140);
    left_ = makeStatusEdit(this, 1093);
    middle_ = makeStatusEdit(this, 1678);
    right_ = makeStatusEdit(this, 1676);
    setMinimumHeight(24);
}

void MouseStatusDialog::showLeftMode(int mode)
{
    left_->setText(modeText(" L : ", mode));
}
void MouseStatusDialog::showMiddleMode(int mode)
{
    middle_->setText(modeText(" M : ", mode));
}
void MouseStatusDialog::showRightMode(int mode)
{
    right_->setText(modeText(" R : ", mode));
}

QString MouseStatusDialog::leftText() const
{
    return left_->text();
}
QString MouseStatusDialog::middleText() const
{
    return middle_->text();
}
QString MouseStatusDialog::rightText() const
{
    return right_->text();
}

void MouseStatusDialog::resizeEvent(QResizeEvent*)
{
    const MouseStatusLayout layout = mouseStatusLayout(width(), height());
    for (const auto& [edit, r] :
         {std::pair{left_, layout.left}, std::pair{middle_, layout.middle}, std::pair{right_, layout.right}})
        edit->setGeometry(r.x, r.y, r.width, r.height);
}
