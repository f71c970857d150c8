/*
 * Writes the scene in POV-Ray's language: camera, then lights, then each exported object as a
 * union of bicubic patches with one colour. The text functions only read the document.
 * exportPovFile prepares the nets and checks their numbers before it streams the same scene text
 * that povSceneText returns as a whole.
 */
#include "export/pov_writer.h"

#include <cmath>

#include "document/quon_doc.h"
#include "export/export_file.h"
#include "export/written_names.h"

namespace {

// "%0.3f" of a float widened to double.
inline void num(TextOut& out, float v)
{
    out.fixed(double(v), 3);
}

void writeVector(TextOut& out, const Vector3& v, const char* separator)
{
    num(out, v.x);
    out.str(separator);
    num(out, v.y);
    out.str(separator);
    num(out, v.z);
}

void writeSpotLines(TextOut& out, const SceneLight& light)
{
    out.str("\tpoint_at<");
    writeVector(out, light.pointAt, ",");
    out.str(">\n\tradius ");
    num(out, light.radius);
    out.str("\n\tfalloff ");
    num(out, light.falloff);
    out.str("\n\ttightness ");
    num(out, light.tightness);
    out.str("\n");
}

}  // namespace

// Widens the camera's angle from the picture's height to its width, since POV-Ray's `angle` is
// measured across. The tangent of the half angle is multiplied by the aspect: 90 degrees at 800 by
// 600 gives tan 45 = 1, then 1.333, whose arctangent is 53.13, so 106.26 is returned. A camera
// with fixedAspect keeps its angle. `height` must not be 0.
float povRenderAngle(const ViewCamera& camera, int width, int height)
{
    if (camera.fixedAspect)
        return camera.angle;
    // Every step is stored in single precision, as the text depends on it.
    const float pi = 3.1415927f;
    // Both sides are made float first; as integers 800 / 600 would give 1.
    const float aspect = float(width) / float(height);
    const float halfRadians = camera.angle * 0.5f * pi / 180.0f;
    const float t = std::tan(halfRadians) * aspect;
    const float halfDegrees = std::atan(t) * 180.0f / pi;
    return halfDegrees * 2.0f;
}

void writePovCamera(TextOut& out, const ViewCamera& camera, const PovCameraForm& form)
{
    out.str("camera{\n\tlocation < ");
    writeVector(out, camera.location, ", ");
    out.str(" >\n");
    // The aspect goes out as a quotient, such as 800/600, which POV-Ray works out itself without
    // rounding in the text. The angle below is widened under the same flag, so the two agree.
    if (form.render) {
        out.str("\tup<0,1,0>\n\tright<").integer(form.width).ch('/').integer(form.height).str(",0,0>\n");
    }
    out.str("\tlook_at < ");
    writeVector(out, camera.look_at, ", ");
    out.str(" >\n\tangle ");
    num(out, form.render ? povRenderAngle(camera, form.width, form.height) : camera.angle);
    out.str("\n");
    if (camera.projection == 1)
        out.str("\torthographic\n");
    out.str("\t}\n\n");
}

void writePovLight(TextOut& out, const SceneLight& light)
{
    // Nothing at all is written for such a light, not even its name comment.
    if (!light.exported)
        return;
    out.str("//name : ").str(lineSafeName(light.name)).str("\nlight_source{\n\t<");
    writeVector(out, light.position, ",");
    out.str(">\n\trgb<");
    // Bytes become fractions of 1 with three decimals: 128 is written as 0.502.
    num(out, float(colourRed(light.color)) / 255.0f);
    out.ch(',');
    num(out, float(colourGreen(light.color)) / 255.0f);
    out.ch(',');
    num(out, float(colourBlue(light.color)) / 255.0f);
    out.str(">\n");

    // Spot and cylinder lights share the same cone lines; an area light gets them only when it is
    // a spotlight too.
    switch (light.kind) {
    case kSpotLight:
        out.str("\tspotlight\n");
        writeSpotLines(out, light);
        break;
    case kCylinderLight:
        out.str("\tcylinder\n");
        writeSpotLines(out, light);
        break;
    case kAreaLight:
        out.str("\tarea_light <");
        writeVector(out, light.areaAxisU, ",");
        out.str(">,<");
        writeVector(out, light.areaAxisV, ",");
        out.str(">,").integer(light.areaStepsU).ch(',').integer(light.areaStepsV).ch('\n');
        out.str("\tadaptive ").integer(light.adaptive).ch('\n');
        if (light.jitter)
            out.str("\tjitter \n");
        if (light.areaSpotlight) {
            out.str("\tspotlight\n");
            writeSpotLines(out, light);
        }
        break;
    default:  // a point light has no further lines
        break;
    }

    if (light.useFade) {
        out.str("\tfade_distance ");
        num(out, light.fadeDistance);
        out.str("\n\tfade_power ").fixed6(double(light.fadePower)).ch('\n');
    }
    if (light.shadowless)
        out.str("\tshadowless\n");
    if (light.mediaAttenuation)
        out.str("\tmedia_attenuation on\n");
    // Written only when off, as interaction is on by default in POV-Ray; attenuation is off by
    // default, so above only "on" is written.
    if (!light.mediaInteraction)
        out.str("\tmedia_interaction off\n");
    out.str("}\n\n");
}

void writePovLights(TextOut& out, const CQuonDoc& doc)
{
    // Two stock lights keep a scene without lights from rendering black. The test is on the list,
    // not on the export flags: if it holds only lights that are not exported, no light_source is
    // written.
    if (doc.lights.empty()) {
        out.str("light_source{<100,100,-100> rgb 1}\n");
        out.str("light_source{<0,10,-1000> rgb 1}\n");
    } else {
        for (const auto& light : doc.lights)
            writePovLight(out, *light);
    }
    out.str("\n");
}

char* putPatchRows(char* out, const BezierNet& net)
{
    const float* p = net.p;
    // `p` moves on by three floats per point and is not reset between rows, so row 2, column 1
    // starts at float 3 * (4 * 2 + 1) = 27.
    for (int row = 0; row < 4; ++row) {
        out = TextOut::putLiteral(out, "\t\t");
        for (int column = 0; column < 4; ++column, p += 3) {
            *out++ = '<';
            out = TextOut::putFloatFixed<3>(out, p[0]);
            out = TextOut::putLiteral(out, ", ");
            out = TextOut::putFloatFixed<3>(out, p[1]);
            out = TextOut::putLiteral(out, ", ");
            out = TextOut::putFloatFixed<3>(out, p[2]);
            out = TextOut::putLiteral(out, "> ");
        }
        *out++ = '\n';
    }
    return out;
}

void writeColourTexture(TextOut& out, const CBaseObj& object)
{
    // The division is left to POV-Ray, so the colour is not rounded to three decimals as a light's
    // is.
    out.str("\tpigment{rgb <").integer(colourRed(object.colour)).str("/255, ");
    out.integer(colourGreen(object.colour)).str("/255, ");
    out.integer(colourBlue(object.colour)).str("/255>}\n");
    out.str("\tfinish{phong 1}\n\n");
}

void writePovObject(TextOut& out, const CSpatchObj& object)
{
    // writePovScene passes every object and relies on this test to leave some out.
    if (!isExported(object))
        return;
    out.str("union{\n");
    // The extra 128 covers the 66 characters of fixed text around the rows.
    char record[kMaxPatchRowsChars + 128];
    for (const auto& surface : object.surfaces) {
        char* p = TextOut::putLiteral(
            record, "\tbicubic_patch {\n\t\ttype 1\n\t\tflatness 0\n\t\tu_steps 3\n\t\tv_steps 3\n");
        p = putPatchRows(p, object.buildBezierNet(*surface));
        p = TextOut::putLiteral(p, "\t}\n");
        out.str(std::string_view(record, size_t(p - record)));
        out.flushLines();
    }
    // Placed after the patches and inside the union, so it colours all of them, as none has a
    // texture of its own.
    writeColourTexture(out, object);
    if (object.noShadow)
        out.str("no_shadow\n");
    out.str("}\n\n");
}

void writePovScene(TextOut& out, const CQuonDoc& doc, const ViewCamera& camera, const PovCameraForm& form)
{
    writePovCamera(out, camera, form);
    writePovLights(out, doc);
    for (const auto& object : doc.objects)
        writePovObject(out, *object);
}

TextOut povSceneText(const CQuonDoc& doc, const ViewCamera& camera, const PovCameraForm& form)
{
    TextOut out;
    writePovScene(out, doc, camera, form);
    return out;
}

bool exportPovFile(CQuonDoc& doc, const std::string& path, std::string& message)
{
    // Has to come first, as the check and the writer both work on the prepared nets.
    prepareExportedNets(doc);
    if (!checkPatchNetsWritable(exportedObjects(doc), message))
        return false;
    return streamExportFile(
        path,
        [&doc](TextOut& out) {
            // The camera comes from one fixed window, whichever view is in use.
            writePovScene(out, doc, doc.viewCameras[kExportCameraWindow], PovCameraForm::exportForm());
        },
        message);
}
