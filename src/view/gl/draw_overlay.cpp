// Pixel-exact 2-D marks over the image: the inverting rubber band, the
// rope outline and the marks of a mouse transform. Client pixels, y down.
#include <algorithm>
#include <cmath>

#include "view/drag_aids.h"
#include "view/gl/gl_draw.h"
#include "view/gl/gl_includes.h"

namespace gldraw {

namespace {

void beginPixelSpace(int width, int height)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(0, 0, width, height);
    glOrtho(0, width, height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
}

// Pixel column x, rows y0..y1 inclusive, and the like: each pixel once.
void fillPixels(int x0, int y0, int x1, int y1)
{
    glRecti(x0, y0, x1 + 1, y1 + 1);
}

}  // namespace

void drawInvertedFrame(int left, int top, int right, int bottom, int width, int height)
{
    beginPixelSpace(width, height);
    glEnable(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_XOR);
    glColor3f(1, 1, 1);
    // Four edges that never share a pixel, so that a second call undoes the first.
    fillPixels(left, top, right, top);
    if (bottom > top)
        fillPixels(left, bottom, right, bottom);
    if (bottom - top > 1) {
        fillPixels(left, top + 1, left, bottom - 1);
        if (right > left)
            fillPixels(right, top + 1, right, bottom - 1);
    }
    glDisable(GL_COLOR_LOGIC_OP);
    glEnable(GL_DEPTH_TEST);
}

void drawPixelLine(int x0, int y0, int x1, int y1, int width, int height)
{
    beginPixelSpace(width, height);
    glColor3f(1, 1, 1);
    glLineWidth(1.0f);
    glBegin(GL_LINES);
    glVertex2f(float(x0) + 0.5f, float(y0) + 0.5f);
    glVertex2f(float(x1) + 0.5f, float(y1) + 0.5f);
    glEnd();
    glEnable(GL_DEPTH_TEST);
}

void drawDragMarks(const DragMarks& marks, float pixelRatio, int width, int height)
{
    if (!marks.any())
        return;
    beginPixelSpace(width, height);
    glLineWidth(1.0f);
    if (marks.circle) {
        const float cx = marks.circleX * pixelRatio + 0.5f, cy = marks.circleY * pixelRatio + 0.5f;
        const float r = marks.circleRadius * pixelRatio;
        // About one segment per four pixels of the rim, never fewer than 24.
        const int segments = std::max(24, std::min(720, int(r * 6.2832f / 4.0f)));
        glColor3f(0.95f, 0.5f, 0.0f);  // orange: clear of the grid, the vertices and a light background
        glBegin(GL_LINE_LOOP);
        for (int i = 0; i < segments; ++i) {
            const float a = 6.2831853f * float(i) / float(segments);
            glVertex2f(cx + r * std::cos(a), cy + r * std::sin(a));
        }
        glEnd();
    }
    if (marks.square) {
        const float half = 5.0f * pixelRatio;
        const float x = float(marks.squareCentre.x) * pixelRatio + 0.5f;
        const float y = float(marks.squareCentre.y) * pixelRatio + 0.5f;
        glColor3f(0.9f, 0.0f, 0.9f);  // magenta, unlike either vertex colour
        glBegin(GL_LINE_LOOP);
        glVertex2f(x - half, y - half);
        glVertex2f(x + half, y - half);
        glVertex2f(x + half, y + half);
        glVertex2f(x - half, y + half);
        glEnd();
    }
    glEnable(GL_DEPTH_TEST);
}

}  // namespace gldraw
