// Light glyphs: a star for point lights, a lamp with cones for spot and
// cylinder lights, the lattice of an area light. The glyph points are
// placed in model space and handed over with z negated like everything else.
#include <cmath>
#include <vector>

#include "geometry/matrix4.h"
#include "scene/scene_light.h"
#include "view/gl/gl_draw.h"
#include "view/gl/gl_includes.h"

namespace gldraw {

namespace {

constexpr float kPi = 3.1415927f;
constexpr int kCircleSegments = 30;

float tanDegrees(float d)
{
    return std::tan(d * kPi / 180.0f);
}

// Line segments in glyph coordinates, mapped to the model by `place`.
class GlyphLines {
public:
    explicit GlyphLines(const Matrix4& place) : place_(place) {}
    void line(const Vector3& a, const Vector3& b)
    {
        push(a);
        push(b);
    }
    void loop(const std::vector<Vector3>& points)
    {
        for (size_t i = 0; i < points.size(); ++i)
            line(points[i], points[(i + 1) % points.size()]);
    }
    void draw() const
    {
        if (xyz_.empty())
            return;
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, xyz_.data());
        glDrawArrays(GL_LINES, 0, GLsizei(xyz_.size() / 3));
        glDisableClientState(GL_VERTEX_ARRAY);
    }

private:
    void push(const Vector3& p)
    {
        const Vector3 m = p.transformed(place_);
        xyz_.insert(xyz_.end(), {m.x, m.y, -m.z});
    }
    Matrix4 place_;
    std::vector<float> xyz_;
};

Vector3 onCircle(float radius, float distance, float degrees)
{
    const float a = degrees * kPi / 180.0f;
    return {radius * std::cos(a), radius * std::sin(a), distance};
}

void circle(GlyphLines& g, float radius, float distance)
{
    std::vector<Vector3> points;
    for (int i = 0; i < kCircleSegments; ++i)
        points.push_back(onCircle(radius, distance, 360.0f * float(i) / kCircleSegments));
    g.loop(points);
}

void cone(GlyphLines& g, float radius, float length)
{
    circle(g, radius, length);
    for (int q = 0; q < 4; ++q)
        g.line({0, 0, 0}, onCircle(radius, length, 90.0f * float(q)));
}

// The lamp body: a small cube behind the position and four fins.
void lampBody(GlyphLines& g)
{
    const float h = 0.1f, zc = -0.1f;
    std::vector<Vector3> front, back;
    for (float c : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Vector3 corner = onCircle(h * std::sqrt(2.0f), 0, c + 45.0f);
        front.push_back({corner.x, corner.y, zc - h});
        back.push_back({corner.x, corner.y, zc + h});
    }
    g.loop(front);
    g.loop(back);
    for (int i = 0; i < 4; ++i)
        g.line(front[size_t(i)], back[size_t(i)]);
    for (int q = 0; q < 4; ++q) {
        Matrix4 turn;
        turn.rotateZ(90.0f * float(q));
        std::vector<Vector3> fin = {
            Vector3(0.1f, 0.1f, 0).transformed(turn), Vector3(0.1f, -0.1f, 0).transformed(turn),
            Vector3(0.2f, -0.1f, 0.1f).transformed(turn), Vector3(0.2f, 0.1f, 0.1f).transformed(turn)};
        g.loop(fin);
    }
}

}  // namespace

void drawLightGlyph(const SceneLight& light)
{
    glDisable(GL_LIGHTING);
    glColourPacked(light.color);
    const Vector3 axis = light.pointAt - light.position;
    const float length = axis.length();
    const bool turned = light.kind == kSpotLight || light.kind == kCylinderLight;

    // Glyph coordinates: the third axis points from the position to pointAt.
    Matrix4 place;
    if (turned) {
        place.rotateX(axis.pitchDegrees());
        place.rotateY(axis.headingDegrees());
    }
    place.translate(light.position.x, light.position.y, light.position.z);
    GlyphLines g(place);

    switch (light.kind) {
    case kSpotLight:
        lampBody(g);
        cone(g, tanDegrees(light.radius) * length, length);
        cone(g, tanDegrees(light.falloff) * length, length);
        break;
    case kCylinderLight: {
        lampBody(g);
        cone(g, tanDegrees(light.radius) * length, length);
        const float r = tanDegrees(light.falloff) * length;
        circle(g, r, 0);
        circle(g, r, length);
        for (int q = 0; q < 4; ++q)
            g.line(onCircle(r, 0, 90.0f * float(q)), onCircle(r, length, 90.0f * float(q)));
        break;
    }
    case kAreaLight: {
        // One row of lights has no spacing: its single line lies at the position.
        const Vector3& u = light.areaAxisU;
        const Vector3& v = light.areaAxisV;
        const int nu = light.areaStepsU, nv = light.areaStepsV;
        for (int i = 0; i < nv; ++i) {
            const float f = nv > 1 ? float(i) / float(nv - 1) : 0.0f;
            g.line(v * f, v * f + u);
        }
        for (int i = 0; i < nu; ++i) {
            const float f = nu > 1 ? float(i) / float(nu - 1) : 0.0f;
            g.line(u * f, u * f + v);
        }
        break;
    }
    default:  // point light
        g.line({-1, 0, 0}, {1, 0, 0});
        g.line({0, -1, 0}, {0, 1, 0});
        g.line({0, 0, -1}, {0, 0, 1});
        g.line({0.5f, 0.5f, 0.5f}, {-0.5f, -0.5f, -0.5f});
        g.line({-0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, -0.5f});
        g.line({0.5f, 0.5f, -0.5f}, {-0.5f, -0.5f, 0.5f});
        g.line({-0.5f, 0.5f, -0.5f}, {0.5f, -0.5f, 0.5f});
        break;
    }
    g.draw();
}

}  // namespace gldraw
