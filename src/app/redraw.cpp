/*
 * Finds windows by role at each call, skips missing ones, and queues repaints through update().
 */
#include "app/redraw.h"

#include <QWidget>

#include "app/window_registry.h"
#include "app/window_roles.h"

void redrawEditWindow(int index)
{
    if (QWidget* window = findAppWindow(role::editWindow(index)))
        window->update();
}

void redrawEditWindows()
{
    for (int i = 0; i < 4; ++i)
        redrawEditWindow(i);
}
