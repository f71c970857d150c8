// The fixed-function OpenGL and GLU headers, and the colour helper every
// drawing file uses. Compiled only into the GUI library.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdint>

// Packed red + 256 * green + 65536 * blue, each byte over 255.
inline void glColourPacked(uint32_t c)
{
    glColor3ub(GLubyte(c & 0xFF), GLubyte((c >> 8) & 0xFF), GLubyte((c >> 16) & 0xFF));
}

inline void packedToFloats(uint32_t c, float alpha, float out[4])
{
    out[0] = float(c & 0xFF) / 255.0f;
    out[1] = float((c >> 8) & 0xFF) / 255.0f;
    out[2] = float((c >> 16) & 0xFF) / 255.0f;
    out[3] = alpha;
}
