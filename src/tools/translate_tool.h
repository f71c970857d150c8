// TranslateTool, left mode 302: the selection follows the mouse in the
// plane parallel to the window at the depth of what was picked.
//
// Press: with two or more selected vertices the whole selection moves
// (dragDepth = their mean view depth); otherwise the vertex nearest to the
// cursor is selected alone and moves (dragDepth = its depth). The start
// positions go to the controller's dragSnapshot.
// Drag: each step sets every selected vertex to its start position plus
// the mouse's offset from the press point turned into world space, with
// the document's axis switches and the window's grid locks applied.
// Soft selection's followers move along (tools/soft_drag.h), and the drag
// may snap the vertex it holds onto another one (tools/point_snap.h).
// Release: tangents and a repaint of all four windows; the snapshot goes.
//
// Other tools hand over to this drag in the middle of a press: select the
// vertices to move, set the left mode to 302, then call
// `startDragOfSelection` with the depth the mouse works at; the moves and
// the release then reach this tool through the controller. A right press
// during the drag goes to the hook set with `setRightPressHook` (the weld);
// when the hook returns true the controller ends the drag as a release.
#pragma once

#include <functional>

#include "geometry/vector3.h"
#include "view/viewport_tool.h"

class CQuonDoc;

class TranslateTool : public ViewportTool {
public:
    using RightPressHook = std::function<bool(MouseController&, PixelPoint)>;

    void press(MouseController& controller, PixelPoint p) override;
    void drag(MouseController& controller, PixelPoint p) override;
    void release(MouseController& controller, PixelPoint p) override;
    bool rightPressDuringDrag(MouseController& controller, PixelPoint p) override;
    bool wheelDuringDrag(MouseController& controller, int notches) override;

    void setRightPressHook(RightPressHook hook) { rightPress_ = std::move(hook); }

    // Makes the current object's selection the dragged set: dragDepth and
    // the snapshot are taken, the drag continues from the press point.
    static void startDragOfSelection(MouseController& controller, float depth);

private:
    RightPressHook rightPress_;
};

// The world displacement of a translate drag from the press point to `p`
// at the controller's dragDepth, with the axis switches and grid locks.
Vector3 translateDisplacement(const MouseController& controller, PixelPoint p);
