// The four toolbar sets; the toolbar shows one at a time.
#pragma once

#include <vector>

class QIcon;

constexpr int kToolbarSeparator = 0;

struct ToolbarSet {
    int id;
    const char* tabText;
    std::vector<int> buttons;  // command ids, kToolbarSeparator for a gap
};

// Main (128), Camera (131), Patch (184), Render (196), in tab order.
const std::vector<ToolbarSet>& toolbarSets();
const ToolbarSet* findToolbarSet(int id);

// The 16 x 15 button image of a command: the image its table entry names,
// or else a face with its label.
QIcon commandIcon(int id);
