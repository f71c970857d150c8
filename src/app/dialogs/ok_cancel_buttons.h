// The OK and Cancel buttons of the small dialogs, with the object names
// of the original resource ids (1 and 2) that tests and the accessibility
// bus find them by.
#pragma once

class QBoxLayout;
class QDialog;

void addOkCancelButtons(QDialog* dialog, QBoxLayout* layout);
