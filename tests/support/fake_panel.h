// FakePanel: a registered panel or bar that counts refreshes and File > New.
#pragma once

#include "document/doc_window.h"

struct FakePanel : DocWindow {
    int redraws = 0;
    int clears = 0;
    void redraw() override { ++redraws; }
    void clearForNewDocument() override { ++clears; }
};
