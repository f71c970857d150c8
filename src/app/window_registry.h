// The application's windows by role (see window_roles.h).
#pragma once

class QWidget;

void registerAppWindow(QWidget* window, int role);
// The first window registered with the role, or null.
QWidget* findAppWindow(int role);
void clearAppWindows();

template <class T>
T* findAppWindowAs(int role)
{
    return dynamic_cast<T*>(findAppWindow(role));
}
