// The light preview of the surfaces: up to eight scene lights, or two
// default lights in an empty scene, and the object's material.
#include <algorithm>

#include "document/quon_doc.h"
#include "view/gl/gl_draw.h"
#include "view/gl/gl_includes.h"

namespace gldraw {

namespace {

// OpenGL guarantees at least eight lights, so GL_LIGHT0 + n is valid for n from 0 to 7.
constexpr int kMaxLights = 8;

// OpenGL transforms the position and spot direction by the model-view matrix current at this call,
// so the camera must be applied first. A null `direction` falls back to `down`, which has no
// effect at a cutoff of 180.
void setLight(int n, const float position[4], const float diffuse[4], const float* direction, float cutoff)
{
    const GLenum id = GLenum(GL_LIGHT0 + n);
    const float ambient[4] = {0.1f, 0.1f, 0.1f, 1.0f};
    const float specular[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const float down[3] = {0.0f, 0.0f, -1.0f};
    glLightfv(id, GL_AMBIENT, ambient);
    glLightfv(id, GL_DIFFUSE, diffuse);
    glLightfv(id, GL_SPECULAR, specular);
    glLightfv(id, GL_POSITION, position);
    glLightfv(id, GL_SPOT_DIRECTION, direction ? direction : down);
    glLightf(id, GL_SPOT_CUTOFF, cutoff);
    glEnable(id);
}

}  // namespace

void beginLightPreview(const CQuonDoc& doc)
{
    glEnable(GL_LIGHTING);
    if (doc.lights.empty()) {
        const float diffuse[4] = {0.6f, 0.6f, 0.6f, 1.0f};
        const float p0[4] = {100.0f, 100.0f, 100.0f, 1.0f};     // model (100, 100, -100)
        const float p1[4] = {-100.0f, -100.0f, -100.0f, 1.0f};  // model (-100, -100, 100)
        setLight(0, p0, diffuse, nullptr, 180.0f);
        setLight(1, p1, diffuse, nullptr, 180.0f);
    } else {
        // Lights past the eighth, in document order, don't light the preview.
        const int n = std::min(int(doc.lights.size()), kMaxLights);
        for (int i = 0; i < n; ++i) {
            const SceneLight& l = *doc.lights[size_t(i)];
            float diffuse[4];
            packedToFloats(l.color, 1.0f, diffuse);
            // A white light becomes 0.6 per channel, as bright as a default light; alpha stays 1.
            for (int c = 0; c < 3; ++c)
                diffuse[c] *= 0.6f;
            const float position[4] = {l.position.x, l.position.y, -l.position.z, 1.0f};
            const Vector3 d = l.pointAt - l.position;
            const float direction[3] = {d.x, d.y, -d.z};
            const bool cone = l.kind == kSpotLight || l.kind == kCylinderLight;
            // OpenGL takes cones up to 90 degrees only; 180 means no cone.
            const float cutoff = cone ? std::clamp(l.falloff, 0.0f, 90.0f) : 180.0f;
            setLight(i, position, diffuse, direction, cutoff);
        }
    }
    glEnable(GL_AUTO_NORMAL);
    // Normals are brought back to unit length after the model-view transform, so a scale in it
    // doesn't change the brightness.
    glEnable(GL_NORMALIZE);
}

// With lighting on, glColor is ignored unless GL_COLOR_MATERIAL is enabled, so the object's colour
// has to come in as material. For example, 0x0000FF gives ambient and diffuse (1, 0, 0, 1).
void setObjectMaterial(uint32_t colour)
{
    float c[4];
    packedToFloats(colour, 1.0f, c);
    const float specular[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, c);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, c);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 50.0f);
}

void endLightPreview()
{
    glDisable(GL_AUTO_NORMAL);
    glDisable(GL_NORMALIZE);
    glDisable(GL_LIGHTING);
    // All eight go off, however many were set, so a later preview with fewer lights doesn't
    // inherit any.
    for (int i = 0; i < kMaxLights; ++i)
        glDisable(GLenum(GL_LIGHT0 + i));
}

}  // namespace gldraw
