/*
 * Models collapsible groups on a page as plain data. attachGroup measures a group and records its
 * items relative to the header; toggleGroup uses that record to hide or restore them and shifts
 * what lies below. Items are looked up by key on each toggle, so one no longer on the page is
 * skipped.
 */
#include "widgets/group_model.h"

PageControl* GroupPage::find(ControlKey key)
{
    for (PageControl& c : controls)
        if (c.control == key)
            return &c;
    return nullptr;
}

void attachGroup(GroupHeaderState& group, ControlKey header, ControlKey endMarker, GroupPage& page)
{
    PageControl* self = page.find(header);
    if (!self)
        return;
    const int top = self->y;
    const PageControl* marker = endMarker ? page.find(endMarker) : nullptr;
    group.items.clear();
    group.endMarker = marker ? endMarker : nullptr;

    int itemsEnd = 0;
    if (marker) {
        group.contentHeight = group.savedContentHeight = marker->y - top;
        itemsEnd = marker->y;
    } else {
        // Without a marker the group ends at the nearest group header below, or 10 short of the
        // page's end. With top 20, a next header at 120 gives a height of 100; with none and a
        // clientHeight of 300 it is 270.
        const int headerBottom = top + self->height;
        const PageControl* next = nullptr;
        for (const PageControl& c : page.controls)
            if (c.control != header && c.group && c.y >= headerBottom && (!next || c.y < next->y))
                next = &c;
        group.contentHeight = next ? next->y - top : page.clientHeight - top - 10;
        itemsEnd = top + group.contentHeight;
    }
    for (const PageControl& c : page.controls) {
        if (c.control == header || c.y <= top || c.y >= itemsEnd)
            continue;
        group.items.push_back({c.x, c.y - top, c.width, c.height, c.control, c.id});
        if (c.group)
            group.hasNestedGroups = 1;
    }
    self->x = 0;
    self->width = page.clientWidth;
    // Set only after measuring, since headerBottom needs the original height.
    self->height = GroupHeaderState::headerHeight;
    group.attached = 1;
}

GroupToggle toggleGroup(GroupHeaderState& group, ControlKey header, GroupPage& page)
{
    GroupToggle result;
    const PageControl* self = page.find(header);
    if (!group.attached || !self)
        return result;
    const int top = self->y;

    // Collapsing measures the current height; expanding uses the saved full height, because
    // collapsing also marked the nested groups as expanded.
    if (group.hasNestedGroups) {
        const PageControl* marker = page.find(group.endMarker);
        if (group.expanded && marker)
            group.contentHeight = marker->y - top;  // nested groups may have shrunk it
        else if (!group.expanded)
            group.contentHeight = group.savedContentHeight;
    }
    const int h = group.contentHeight - GroupHeaderState::headerHeight;
    result.collapsed = group.expanded != 0;
    result.pageGrowth = result.collapsed ? -h : h;
    if (page.ownWindow)
        page.clientHeight += result.pageGrowth;

    // Collapsing moves what lies below the old content, expanding what lies below the header. The
    // latter also shifts hidden items, so this must precede the loop that sets their y from
    // relativeTop.
    const int movedFrom = result.collapsed ? top + group.contentHeight : top + GroupHeaderState::headerHeight;
    for (PageControl& c : page.controls)
        if (c.control != header && c.y >= movedFrom)
            c.y += result.pageGrowth;

    for (const GroupItem& item : group.items) {
        PageControl* c = page.find(item.control);
        if (!c)
            continue;
        if (result.collapsed) {
            c->visible = false;
            if (c->group && !c->group->expanded)
                c->group->expanded = 1;  // comes back expanded with its outer group
        } else {
            c->x = item.x;
            c->y = top + item.relativeTop;
            c->width = item.width;
            c->height = item.height;
            c->visible = true;
        }
    }
    group.expanded = !group.expanded;
    return result;
}
