// The four toolbar sets; the toolbar shows one at a time.
#pragma once

#include <vector>

class QIcon;
class QString;

constexpr int kToolbarSeparator = 0;

struct ToolbarSet {
    int id;
    const char* tabText;
    std::vector<int> buttons;  // command ids, kToolbarSeparator for a gap
};

// Main (128), Camera (131), Patch (184), Render (196), in tab order.
const std::vector<ToolbarSet>& toolbarSets();
const ToolbarSet* findToolbarSet(int id);

// The resource path of a command's toolbar image, empty when it has none.
QString commandIconPath(int id);
// That image drawn at 16, 24, 32 and 48 pixels; a null icon without one.
QIcon commandIcon(int id);
