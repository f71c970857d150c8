// AddPointTool, left mode 305: pulls new vertices out of the cage.
//
// Press: all vertices are unselected. On empty space (no vertex within 15
// pixels) a two-point curve starts there, both points under the cursor in
// the plane through the camera's look_at, and the second one is dragged at
// once. On a vertex, that vertex becomes the anchor and nothing more
// happens until the mouse moves.
// First move after picking an anchor: a new vertex on the anchor joins it
// by a new curve if the anchor is on none; otherwise it goes into the
// curve piece whose direction on the screen is closest to the mouse's,
// splitting it, or extends an open curve past its end. Either way the left
// button switches to Translate and the drag goes on as a translate drag of
// the new vertex. With mirror editing on, the new vertex gets a twin across
// each plane (tools/add_point_twins.h).
#pragma once

#include "model/mirror_followers.h"
#include "tools/left_mode_setter.h"
#include "view/viewport_tool.h"

class AddPointTool : public ViewportTool {
public:
    // A press picks the anchor within this many pixels (Manhattan, exclusive).
    static constexpr int kPickLimit = 15;

    explicit AddPointTool(LeftModeSetter setLeftMode = nullptr) : setLeftMode_(std::move(setLeftMode)) {}

    void press(MouseController& controller, PixelPoint p) override;
    void drag(MouseController& controller, PixelPoint p) override;
    void release(MouseController&, PixelPoint) override {}

private:
    LeftModeSetter setLeftMode_;

    // The left button goes to Translate, dragging the selection at `depth`
    // with the new point's mirrored `twins` following.
    void handOverToTranslate(MouseController& controller, float depth, MirrorFollowers twins);
};
