/*
 * Wraps plain widgets so the document's registry can hold them by role, and unwraps registry
 * entries into widgets again. WidgetRegistrations records what it entered. Its destructor
 * withdraws those entries before the adapters are freed, so the document must outlive it.
 */
#include "app/widget_window.h"

#include <QStatusBar>

#include "document/quon_doc.h"

QWidget* widgetOf(DocWindow* window)
{
    if (!window)
        return nullptr;
    // An adapter is not itself a QWidget, so it is tested first; its widget is null once
    // destroyed.
    if (auto* adapter = dynamic_cast<WidgetWindow*>(window))
        return adapter->widget();
    return dynamic_cast<QWidget*>(window);
}

void WidgetWindow::showStatusText(const std::string& text)
{
    if (auto* bar = qobject_cast<QStatusBar*>(widget_.data()))
        bar->showMessage(QString::fromStdString(text));
}

QWidget* findWidget(const CQuonDoc& doc, int role)
{
    return widgetOf(doc.findWindow(role));
}

WidgetRegistrations::~WidgetRegistrations()
{
    for (auto& adapter : adapters_)
        doc_.unregisterWindow(adapter.get());
    for (DocWindow* window : windows_)
        doc_.unregisterWindow(window);
}

void WidgetRegistrations::add(QWidget* widget, int role)
{
    adapters_.push_back(std::make_unique<WidgetWindow>(widget));
    doc_.registerWindow(adapters_.back().get(), role);
}

void WidgetRegistrations::addWindow(DocWindow* window, int role)
{
    windows_.push_back(window);
    doc_.registerWindow(window, role);
}
