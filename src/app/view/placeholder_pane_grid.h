// PLACEHOLDER: four plain panes standing in for the pane grid and the
// OpenGL editing windows until those land. Each pane has its letter, the
// three menu buttons and a body that paints the background colour.
#pragma once

#include <QWidget>

#include "app/view/quon_view.h"

class CQuonDoc;

class PlaceholderEditWindow : public QWidget {
    Q_OBJECT
public:
    PlaceholderEditWindow(CQuonDoc& doc, int index, QWidget* parent);
    int index() const { return index_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    CQuonDoc& doc_;
    int index_;
};

class PlaceholderPaneGrid : public QWidget {
    Q_OBJECT
public:
    PlaceholderPaneGrid(CQuonDoc& doc, PaneMenuSource menus, QWidget* parent);
};
