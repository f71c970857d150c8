// Putting Qt widgets into the document's window registry, and getting them
// back out by role.
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

#include "document/doc_window.h"

class CQuonDoc;

// A widget registered by someone else on its behalf; redraw repaints it.
class WidgetWindow : public DocWindow {
public:
    explicit WidgetWindow(QWidget* widget) : widget_(widget) {}
    QWidget* widget() const { return widget_.data(); }
    void redraw() override
    {
        if (widget_)
            widget_->update();
    }
    // Shown when the widget is a status bar.
    void showStatusText(const std::string& text) override;

private:
    QPointer<QWidget> widget_;
};

// The widget behind a registry entry: a WidgetWindow's widget, or the entry
// itself when the widget implements DocWindow.
QWidget* widgetOf(DocWindow* window);

// The first window of the role as a widget, or null.
QWidget* findWidget(const CQuonDoc& doc, int role);

template <class T>
T* findWidgetAs(const CQuonDoc& doc, int role)
{
    return qobject_cast<T*>(findWidget(doc, role));
}

// Owns the registry entries of plain widgets and removes them again when
// it goes (before the widgets do).
class WidgetRegistrations {
public:
    explicit WidgetRegistrations(CQuonDoc& doc) : doc_(doc) {}
    ~WidgetRegistrations();
    WidgetRegistrations(const WidgetRegistrations&) = delete;
    WidgetRegistrations& operator=(const WidgetRegistrations&) = delete;

    void add(QWidget* widget, int role);
    // For widgets that are DocWindows themselves.
    void addWindow(DocWindow* window, int role);

private:
    CQuonDoc& doc_;
    std::vector<std::unique_ptr<WidgetWindow>> adapters_;
    std::vector<DocWindow*> windows_;
};
