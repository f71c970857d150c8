// Pieces every small modal dialog of the program uses: the OK / cancel
// row and the rule that a value being typed counts when OK is pressed.
#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;

// OK (the default button) and the cancel button with the given text.
QDialogButtonBox* okCancelButtons(QDialog* dialog, const QString& cancelText);

// The edits keep a typed value only when they lose the focus; OK by the
// Enter key would leave the focus where it is. Call from done().
void commitTyping(QDialog* dialog);

// The cancel text of the dialogs with Japanese captions: "ｷｬﾝｾﾙ".
QString japaneseCancelText();
