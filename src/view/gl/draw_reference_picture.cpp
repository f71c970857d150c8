// A window's reference picture: a textured quad behind everything else,
// drawn first without writing depth so that the grid and the model cover it.
#include "view/gl/gl_draw.h"
#include "view/gl/gl_includes.h"
#include "view/reference_picture_quad.h"

namespace gldraw {

void drawReferencePicture(const PictureQuad& quad, unsigned texture, int opacityPercent)
{
    if (!texture || opacityPercent <= 0)
        return;
    static const float texCoords[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor4f(1.0f, 1.0f, 1.0f, float(opacityPercent) / 100.0f);
    glBegin(GL_QUADS);
    for (int c = 0; c < 4; ++c) {
        glTexCoord2f(texCoords[c][0], texCoords[c][1]);
        glVertex3fv(quad.corner[c]);
    }
    glEnd();
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace gldraw
