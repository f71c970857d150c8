// The one user-interface font of the panels and pane headers, by pixel height.
#pragma once

#include <QFont>

QFont uiFont(int pixelHeight);
