// Group header arithmetic (CQuonGroup): which controls of a page belong to
// a header, and how collapsing and expanding move and hide the controls of
// the page. Works on a snapshot of the page so that it runs without windows;
// the widget copies the snapshot's geometry and visibility back.
#pragma once

#include <vector>

using ControlKey = const void*;  // identity of a control; the widget uses its QWidget*

struct GroupItem {
    int x = 0;
    int relativeTop = 0;  // from the header's top
    int width = 0;
    int height = 0;
    ControlKey control = nullptr;
    int id = -1;
};

class GroupHeaderState {
public:
    static constexpr int headerHeight = 20;

    std::vector<GroupItem> items;
    int contentHeight = 10;
    int expanded = 1;
    int pressed = 0;
    int attached = 0;
    int hasNestedGroups = 0;
    ControlKey endMarker = nullptr;
    int savedContentHeight = 0;
};

struct PageControl {
    ControlKey control = nullptr;
    int id = -1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    GroupHeaderState* group = nullptr;  // set when the control is a group header
};

struct GroupPage {
    int clientWidth = 0;
    int clientHeight = 0;
    // A dialog of its own (no parent, or owned by the main frame): it
    // shrinks and grows with its groups.
    bool ownWindow = false;
    std::vector<PageControl> controls;

    PageControl* find(ControlKey key);
};

// Collects the header's items and places the header across the page.
// endMarker may be null. The header must be among page.controls.
void attachGroup(GroupHeaderState& group, ControlKey header, ControlKey endMarker, GroupPage& page);

struct GroupToggle {
    bool collapsed = false;  // the toggle collapsed the group
    int pageGrowth = 0;      // change of the page's (and a scroll page's content) height
};

// Collapses an expanded group or expands a collapsed one; does nothing
// (returns a zero growth) when the header is not attached.
GroupToggle toggleGroup(GroupHeaderState& group, ControlKey header, GroupPage& page);
