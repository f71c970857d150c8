#include "app/window_registry.h"

#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

// TEMPORARY: kept here until the document's own window registry lands on
// main; then these functions forward to it.
static std::vector<std::pair<QPointer<QWidget>, int>>& registry()
{
    static std::vector<std::pair<QPointer<QWidget>, int>> windows;
    return windows;
}

void registerAppWindow(QWidget* window, int role)
{
    registry().emplace_back(window, role);
}

QWidget* findAppWindow(int role)
{
    for (const auto& [window, r] : registry()) {
        if (r == role && window)
            return window.data();
    }
    return nullptr;
}

void clearAppWindows()
{
    registry().clear();
}
