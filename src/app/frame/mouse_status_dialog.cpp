#include "app/frame/mouse_status_dialog.h"

#include <QLineEdit>

#include "app/frame/mouse_mode_texts.h"

static QLineEdit* makeStatusEdit(QWidget* parent, const char* id)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(id));
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

MouseStatusDialog::MouseStatusDialog(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dialog140"));
    left_ = makeStatusEdit(this, "1093");
    middle_ = makeStatusEdit(this, "1678");
    right_ = makeStatusEdit(this, "1676");
    setMinimumHeight(24);
}

void MouseStatusDialog::showLeftMode(int mode)
{
    left_->setText(QStringLiteral(" L : ") + mouseModeText(mode));
}

void MouseStatusDialog::showMiddleMode(int mode)
{
    middle_->setText(QStringLiteral(" M : ") + mouseModeText(mode));
}

void MouseStatusDialog::showRightMode(int mode)
{
    right_->setText(QStringLiteral(" R : ") + mouseModeText(mode));
}

QString MouseStatusDialog::leftText() const { return left_->text(); }
QString MouseStatusDialog::middleText() const { return middle_->text(); }
QString MouseStatusDialog::rightText() const { return right_->text(); }

void MouseStatusDialog::resizeEvent(QResizeEvent*)
{
    const int w = width(), h = height();
    const int third = (w - 8) / 3;
    left_->setGeometry(2, 2, third, h - 4);
    middle_->setGeometry(third + 4, 2, third, h - 4);
    right_->setGeometry(2 * third + 6, 2, third, h - 4);
}
