// A display colour redraws only what is drawn in it: the whole window for
// the background, the curve or point layer of the windows that show them,
// the grid of every window.
#include "view/colour_redraw.h"

#include <gtest/gtest.h>

#include "document/quon_doc.h"
#include "support/fake_viewport_window.h"

namespace {

using Redraw = FakeViewportWindow::Redraw;

TEST(ColourRedrawTest, EachUseRedrawsItsLayerWhereItIsShown)
{
    CQuonDoc doc(DocumentMode::Batch, ".");
    FakeViewportWindow windows[kWindowCount] = {FakeViewportWindow(0), FakeViewportWindow(1),
                                                FakeViewportWindow(2), FakeViewportWindow(3)};
    for (int i = 0; i < kWindowCount; ++i)
        doc.registerWindow(&windows[i], viewportRole(i));
    doc.settings.showCurves[1] = 0;
    doc.settings.showVertices[2] = 0;

    struct Case {
        ColourUse use;
        std::vector<std::vector<Redraw>> expected;  // per window
    } cases[] = {
        {ColourUse::Background, {{Redraw::Full}, {Redraw::Full}, {Redraw::Full}, {Redraw::Full}}},
        {ColourUse::Curves, {{Redraw::Curves}, {}, {Redraw::Curves}, {Redraw::Curves}}},
        {ColourUse::Points, {{Redraw::Vertices}, {Redraw::Vertices}, {}, {Redraw::Vertices}}},
        {ColourUse::Grid, {{Redraw::Grid}, {Redraw::Grid}, {Redraw::Grid}, {Redraw::Grid}}},
    };
    for (const Case& c : cases) {
        for (FakeViewportWindow& w : windows)
            w.clearRecords();
        redrawColourUse(doc, c.use);
        for (int i = 0; i < kWindowCount; ++i)
            EXPECT_EQ(windows[i].redrawLog, c.expected[size_t(i)]) << "use " << int(c.use) << " window " << i;
    }
}

}  // namespace
