// The render selections of the left button: a click renders the editing
// window, a dragged rectangle a part of it. Either way the left button
// goes back to Translate afterwards.
#pragma once

#include "view/viewport_tool.h"

class CQuonDoc;
class RenderLauncher;

class RenderRequests : public RenderRequestHandler {
public:
    RenderRequests(CQuonDoc& doc, RenderLauncher& launcher) : doc_(doc), launcher_(launcher) {}

    void renderWindow(ViewportWindow& window) override;
    void renderRegion(ViewportWindow& window, PixelPoint press, PixelPoint release) override;

private:
    CQuonDoc& doc_;
    RenderLauncher& launcher_;
};
