/*
 * Estimates what a repaint costs and coarsens the steps until it fits a budget. The counts don't
 * depend on the steps, so movingSteps can weigh many step pairs from one walk over the objects.
 */
#include "view/frame_work.h"

#include "document/quon_doc.h"

FrameCounts countFrame(const CQuonDoc& doc, int window)
{
    const AppSettings& s = doc.settings;
    FrameCounts counts;
    for (const auto& object : doc.objects) {
        if (!object->shown)
            continue;
        if (s.showSurfaces[window])
            counts.nets += object->surfaces.size();
        if (s.showCurves[window])
            for (const auto& curve : object->curves)
                counts.knots += size_t(curve->knotCount());
        if (s.showVertices[window] && object->current)
            counts.points += object->vertices.size();
    }
    return counts;
}

double frameWork(const FrameCounts& counts, FrameSteps steps)
{
    // Two triangles a cell, on both sides of each net; a segment of n steps
    // is drawn as n + 1 points.
    const double surface = double(steps.surface);
    // For example, 10 nets at 4 steps, 20 knots at 3 steps and 5 points: 640 + 200 + 15 = 855.
    return double(counts.nets) * 4.0 * surface * surface +
           double(counts.knots) * double(steps.curve + 1) * kLineWeight + double(counts.points) * kPointWeight;
}

FrameSteps movingSteps(const FrameCounts& counts, FrameSteps full, double budget)
{
    FrameSteps steps = full;
    // If nothing fits, surface/curve steps of 3/3 go through 2/3, 2/2, 1/2 and 1/1 to 1/0, where
    // the loop ends even over budget.
    while (frameWork(counts, steps) > budget && (steps.surface > 1 || steps.curve > 0)) {
        if (steps.surface > 1 && steps.surface >= steps.curve)
            --steps.surface;
        else
            --steps.curve;
    }
    return steps;
}
