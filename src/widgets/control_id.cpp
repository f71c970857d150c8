/*
 * Keeps ids as decimal object names; findControl compares text, so a control named "007" is not
 * found as 7.
 */
#include "widgets/control_id.h"

#include <QObject>
#include <QWidget>

void setControlId(QObject* object, int id)
{
    object->setObjectName(QString::number(id));
}

int controlId(const QObject* object)
{
    bool ok = false;
    const int id = object->objectName().toInt(&ok);
    return ok ? id : -1;
}

QWidget* findControl(const QWidget* parent, int id)
{
    return parent->findChild<QWidget*>(QString::number(id));
}
