// Control ids. Every dialog and control carries its numeric resource id as
// its Qt object name ("1281"), so pages, the command table and tests find a
// control by id with findChild.
#pragma once

#include <QString>

class QObject;
class QWidget;

void setControlId(QObject* object, int id);
// The id held in the object name, or -1 when the name is not a number.
int controlId(const QObject* object);
// The first child of parent (at any depth) whose id is id, or null.
QWidget* findControl(const QWidget* parent, int id);
