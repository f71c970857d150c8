/*
 * Turns the document's scene into one RIB text stream, the same for a file and for a string.
 * writeRibScene fixes the order: header and image format, camera, lights, then the objects between
 * WorldBegin and WorldEnd. The helpers share nothing but the TextOut they append to, so the text
 * depends on the order of the calls. exportRibFile prepares and checks the nets before it streams,
 * while ribSceneText writes the document as it stands.
 */
#include "export/rib_writer.h"

#include <cmath>

#include "document/quon_doc.h"
#include "export/export_file.h"
#include "geometry/angles.h"
#include "files/text_out.h"
#include "scene/view_camera.h"

namespace {

// "%0.3f %0.3f %0.3f" of the red, green and blue fractions of a packed colour.
void writeColourFractions(TextOut& out, uint32_t colour)
{
    // Each 0 to 255 channel becomes a fraction of one: 128 gives 0.50196, written as 0.502.
    const float r = float(colourRed(colour)) / 255.0f;
    const float g = float(colourGreen(colour)) / 255.0f;
    const float b = float(colourBlue(colour)) / 255.0f;
    out.fixed(r, 3).ch(' ').fixed(g, 3).ch(' ').fixed(b, 3);
}

void writeTriple(TextOut& out, float x, float y, float z)
{
    out.fixed(x, 3).ch(' ').fixed(y, 3).ch(' ').fixed(z, 3);
}

// The stored angle is taken as horizontal, whatever fixedAspect says.
float verticalFieldOfView(float angle, int width, int height)
{
    // Both sizes are cast first, since 320 / 240 in integers would give 1 and not 1.333. The
    // height must not be zero; writeRibScene guards it.
    const float aspect = float(width) / float(height);
    // The half-angle's tangent shrinks with the aspect: a tangent of 1 at 320 x 240 becomes 0.75,
    // whose arctangent is 36.87 degrees, so 73.740 is written.
    return 2.0f * radiansToDegrees(std::atan(tanHalfAngle(angle) / aspect));
}

// Writes the world-to-camera transform, hence the negated angles and position. RIB applies the
// transform written last to a point first: the translation moves the camera to the origin, then
// heading and pitch are undone. Another order would turn the scene about the wrong point.
void writeRibCamera(TextOut& out, const ViewCamera& camera, int width, int height)
{
    const Vector3 d = camera.look_at - camera.location;
    const float pitch = d.pitchDegrees();
    const float heading = d.headingDegrees();
    out.str("Projection \"perspective\" \"fov\" [")
        .fixed(verticalFieldOfView(camera.angle, width, height), 3)
        .str(" ]\n");
    // A zero angle comes out as "-0.000", as C prints the negated zero.
    out.str("Rotate ").fixed(-pitch, 3).str(" 1 0 0\n");
    out.str("Rotate ").fixed(-heading, 3).str(" 0 1 0\n");
    // No line end: "FrameBegin" follows on the same line.
    out.str("Translate ");
    writeTriple(out, -camera.location.x, -camera.location.y, -camera.location.z);
}

constexpr const char* kAmbientLight = "LightSource \"ambientlight\" 1 \"intensity\" [0.3 ]\n";

constexpr const char* kFixedLights =
    "LightSource \"distantlight\" 2 \"intensity\" [1 ] \"lightcolor\" [1 1 1] \"from\" [0 100 -200] \"to\" [0 0 "
    "0]\n"
    "LightSource \"distantlight\" 3 \"intensity\" [0.6 ] \"lightcolor\" [0.4 0.5 0.4] \"from\" [200 10 0] \"to\" "
    "[0 0 0]\n"
    "LightSource \"distantlight\" 4 \"intensity\" [1 ] \"lightcolor\" [1 1 1] \"from\" [-50 10 200] \"to\" [0 0 "
    "0]\n";

}  // namespace

void writeRibLight(TextOut& out, const SceneLight& light, int handle)
{
    out.str("LightSource \"distantlight\" ").integer(handle).ch(' ');
    out.str(" \"intensity\" [1 ] ");
    out.str(" \"lightcolor\" [");
    writeColourFractions(out, light.color);
    out.str("] ");
    out.str(" \"from\" [");
    writeTriple(out, light.position.x, light.position.y, light.position.z);
    out.str("] ");
    // Only these kinds write a target; for the others pointAt is left out.
    if (light.kind == kSpotLight || light.kind == kCylinderLight) {
        out.str(" \"to\" [");
        writeTriple(out, light.pointAt.x, light.pointAt.y, light.pointAt.z);
        out.str("]\n");
    }
}

// The attribute block keeps the colour and surface from carrying over to the next object.
void writeRibObject(TextOut& out, const CSpatchObj& object)
{
    if (!isExported(object))
        return;
    out.str("AttributeBegin\n");
    out.str("Color [");
    writeColourFractions(out, object.colour);
    out.str("]\n");
    out.str("Surface \"plastic\" \"Ka\" [0.5 ] \"Kd\" [0.5 ] \"Ks\" [2 ]\n");
    out.str("TransformBegin\n");
    out.str("Basis \"bezier\" 3 \"bezier\" 3\n");
    // Each patch assembled in one record: 16 points of "x y z ".
    char record[32 + 48 * (TextOut::kMaxFloatFixedChars + 1)];
    for (const auto& surface : object.surfaces) {
        const BezierNet net = object.buildBezierNet(*surface);
        // The put functions receive only a pointer, so the record must hold the longest patch: 21
        // characters of opening and 2 of closing fit in the 32, beside 48 numbers with a space
        // each.
        char* p = TextOut::putLiteral(record, "Patch \"bicubic\" \"P\" [");
        for (const float v : net.p) {
            p = TextOut::putFloatFixed<3>(p, v);
            *p++ = ' ';
        }
        p = TextOut::putLiteral(p, "]\n");
        out.str(std::string_view(record, size_t(p - record)));
        out.flushLines();
    }
    out.str("TransformEnd\n");
    out.str("AttributeEnd\n");
    out.str("\n");
}

void writeRibScene(TextOut& out, const CQuonDoc& doc, int width, int height)
{
    // Guarded before use, because the camera divides by the height and then by the aspect.
    width = guardedViewSize(width);
    height = guardedViewSize(height);
    out.str("##RenderMan RIB-Structure 1.0\nversion 3.03\n\n");
    out.str("Display \"quon_out.tif\" \"file\" \"rgba\"\n");
    out.str("Format ").integer(width).ch(' ').integer(height).str(" 1\n");
    writeRibCamera(out, doc.viewCameras[kExportCameraWindow], width, height);
    out.str("FrameBegin 1\n");
    out.str(kAmbientLight);
    if (doc.lights.empty()) {
        out.str(kFixedLights);
    } else {
        // Handles are the lights' positions, from 0, so the second light
        // shares handle 1 with the ambient light; every light goes out,
        // exported or not.
        int handle = 0;
        for (const auto& light : doc.lights)
            writeRibLight(out, *light, handle++);
    }
    out.str("WorldBegin\n");
    for (const auto& object : doc.objects)
        writeRibObject(out, *object);
    out.str("WorldEnd\n");
    out.str("FrameEnd\n");
}

std::string ribSceneText(const CQuonDoc& doc, int width, int height)
{
    TextOut out;
    writeRibScene(out, doc, width, height);
    // The text is a member of a local, so a plain return would copy it.
    return std::move(out.text);
}

bool exportRibFile(const std::string& path, CQuonDoc& doc, std::string& message, int width, int height)
{
    prepareExportedNets(doc);
    // A failed check returns before any streaming begins.
    if (!checkPatchNetsWritable(exportedObjects(doc), message))
        return false;
    return streamExportFile(
        path, [&doc, width, height](TextOut& out) { writeRibScene(out, doc, width, height); }, message);
}
