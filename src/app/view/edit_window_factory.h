// The editing windows A-D that the view puts into its panes.
#pragma once

class CQuonDoc;
class QWidget;
class WidgetRegistrations;

QWidget* createEditWindow(CQuonDoc& doc, int index);
// Registers the window under role 11 + index.
void registerEditWindow(WidgetRegistrations& registrations, QWidget* window, int index);
