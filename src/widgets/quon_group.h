// CQuonGroup: the collapsible group header of the property pages, a bar of
// the page's width with a triangle and a caption. Clicking it hides or shows
// the controls of its group and moves the controls below up or down.
#pragma once

#include "widgets/group_model.h"

#include <QWidget>

class CQuonGroup : public QWidget {
    Q_OBJECT
public:
    explicit CQuonGroup(const QString& caption, QWidget* page);

    // Collects the group's controls (those between this header and
    // endMarker, or up to the next group header when endMarker is null) and
    // places the header across the page. Call once, after the page's
    // controls exist; an unattached header ignores clicks.
    void Attach(QWidget* endMarker = nullptr);
    // Collapses or expands as a click does.
    void toggle();

    QString caption() const { return caption_; }
    bool isExpanded() const { return state.expanded != 0; }
    const GroupHeaderState& groupState() const { return state; }

signals:
    // After every toggle, with the header's control id.
    void notified(int controlId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    GroupPage snapshotPage() const;
    void applyPage(const GroupPage& page);

    GroupHeaderState state;
    QString caption_;
};
