// The tab dialog (dialog 166) of the Dialog Window with its four tabs.
#pragma once

#include <QTabWidget>

class WidgetRegistrations;

// PLACEHOLDER pages: the object, light, material and settings panels come
// later; each tab shows an empty page until then.
class TreeTabDialog : public QTabWidget {
    Q_OBJECT
public:
    TreeTabDialog(WidgetRegistrations& registrations, QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(230, 600); }
};
