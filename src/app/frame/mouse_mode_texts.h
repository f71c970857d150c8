// The status texts of the mouse modes, as the mouse status bar shows them.
#pragma once

#include <QString>

QString mouseModeText(int mode);
