/*
 * Turns the document into a Python script: scene and lights first, then each exported object's
 * patches, then the imager, the camera and the render call. Positions and directions pass through
 * writeFlipped or have z negated in place, so a new kind of coordinate must do the same. The
 * writers append to one TextOut and leave brackets open for each other, so the order of the pieces
 * is part of the syntax. Exporting to a file prepares and checks the nets before any text is
 * produced.
 */
#include "export/lightflow_writer.h"

#include <cmath>
#include <cstdio>

#include "document/quon_doc.h"
#include "export/export_file.h"
#include "files/atomic_file_writer.h"
#include "files/text_out.h"
#include "geometry/angles.h"

namespace {

constexpr float kLightPi = 3.141592f;  // the spot angles use this shorter pi

// "%0.3f, %0.3f, %0.3f" of x, y, -z.
void writeFlipped(TextOut& out, const Vector3& p)
{
    out.fixed(p.x, 3).str(", ").fixed(p.y, 3).str(", ").fixed(-p.z, 3);
}

// Scales each channel to 0..300, the strength the default lights use: 255 gives 300.000 and 128
// gives 150.588. It also closes the property list and both calls, so it must be the last piece of
// a light.
void writeColourPiece(TextOut& out, uint32_t colour)
{
    const float r = float(colourRed(colour)) / 255.0f * 300.0f;
    const float g = float(colourGreen(colour)) / 255.0f * 300.0f;
    const float b = float(colourBlue(colour)) / 255.0f * 300.0f;
    out.str("\"color\", vector3( ").fixed(r, 3).str(", ").fixed(g, 3).str(", ").fixed(b, 3).str(" ) ] ) )");
}

// Written only for a light without shadows; otherwise the property is left out. The text ends in a
// comma, so another piece has to follow.
void writeShadowsPiece(TextOut& out, const SceneLight& light)
{
    if (light.shadowless)
        out.str("\"shadows\",0,");
}

void writeDecayPiece(TextOut& out, const SceneLight& light)
{
    if (light.useFade)
        out.str("\"decay\",").fixed(light.fadeDistance, 3).str(", ");
}

// Stands in when the document has no lights. The positions are already in the script's coordinates
// and go out as they stand.
void writeDefaultLights(TextOut& out)
{
    static const char* const positions[] = {"5.0, 5.0, 3.0", "-5.0, 5.0, 3.0", "5.0, 5.0, -3.0"};
    for (const char* p : positions)
        out.str("s.lightOn( s.newLight( \"point\", [ \"position\", vector3( ")
            .str(p)
            .str(" ), \"color\", vector3( 300.0, 300.0, 300.0 ) ] ) )\n\n");
}

// The stored angle is taken as horizontal; the result is the vertical
// opening of the 320 x 240 image, in radians.
float fieldOfViewRadians(float angle)
{
    // Cast before dividing, since 320 / 240 in integers would be 1 instead of 1.333. Where
    // tanHalfAngle gives 1, the result is 2 * atan(0.75), about 1.287.
    const float aspect = float(kLightflowImageWidth) / float(kLightflowImageHeight);
    return 2.0f * std::atan(tanHalfAngle(angle) / aspect);
}

void writeCamera(TextOut& out, const ViewCamera& camera)
{
    out.str("camera = s.newCamera( \"pinhole\", [ \"eye\", vector3(");
    writeFlipped(out, camera.location);
    out.str(" ), \"aim\", vector3( ");
    writeFlipped(out, camera.look_at);
    // The up vector is mirrored like the two points; left alone, it would tilt the picture
    // whenever it has a z part.
    out.str(" ), \"up\" ,vector3(");
    writeFlipped(out, camera.upVector());
    out.str(" ),\"fov\",").fixed(fieldOfViewRadians(camera.angle), 3).str("] )\n\n");
}

// The title goes into a Python string literal: quotes, backslashes and
// control characters are escaped so that no file name can end the string.
// Bytes above ASCII are escaped too: the file is Shift-JIS, where the second
// byte of a character such as "表" is a backslash that would swallow the
// escape after it, and Python 2 refuses raw non-ASCII source anyway. The
// escapes keep the name's own (UTF-8) bytes, so the image lands beside the
// script under the same name.
std::string pythonStringBody(const std::string& s)
{
    std::string r;
    for (const char c : s) {
        // Plain char may be signed: a byte such as 0x95 would then be negative, pass for a control
        // character and print as more than two hex digits.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            r.push_back('\\');
            r.push_back(c);
        } else if (u < 0x20 || u >= 0x7F) {
            // Backslash, x, two digits and the terminator fill the five bytes exactly. Python
            // reads just two digits after \x, so a following letter or digit of the name is not
            // drawn into the escape.
            char buf[5];
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            r.append(buf);
        } else {
            r.push_back(c);
        }
    }
    return r;
}

}  // namespace

// Each case opens the call and its property list, adds the optional pieces and leaves the closing
// to writeColourPiece. A kind not listed gives only the empty line.
void writeLightflowLight(TextOut& out, const SceneLight& light)
{
    switch (light.kind) {
    case kPointLight:
        out.str("s.lightOn( s.newLight( \"point\", [ \"position\", vector3( ");
        writeFlipped(out, light.position);
        out.str(" ), ");
        writeShadowsPiece(out, light);
        writeDecayPiece(out, light);
        writeColourPiece(out, light.color);
        break;
    case kSpotLight:
    case kCylinderLight: {
        out.str("s.lightOn( s.newLight( \"conic\", [ \"position\", vector3( ");
        writeFlipped(out, light.position);
        out.str(" ), \"direction\", vector3( ");
        // The direction is the target minus the position; negating z of the difference equals the
        // difference of the two flipped points.
        writeFlipped(out, light.pointAt - light.position);
        // Degrees to radians: 30 gives 0.524.
        const float radius = light.radius * kLightPi / 180.0f;
        const float falloff = light.falloff * kLightPi / 180.0f;
        out.str(" ), \"angle\", ").fixed(radius, 3).ch(',').fixed(falloff, 3).str(", ");
        writeShadowsPiece(out, light);
        writeDecayPiece(out, light);
        writeColourPiece(out, light.color);
        break;
    }
    case kAreaLight:
        out.str("s.lightOn( s.newLight( \"soft\", [ \"position\", vector3( ");
        writeFlipped(out, light.position);
        out.str(" ), ");
        writeDecayPiece(out, light);
        writeColourPiece(out, light.color);
        break;
    default: break;
    }
    out.str("\n\n");
}

void writeLightflowObject(TextOut& out, const CSpatchObj& object)
{
    if (!isExported(object))
        return;
    // The object's colour goes only into "ka", scaled to at most 0.6: a channel of 128 gives
    // 0.301.
    const float r = float(colourRed(object.colour)) / 255.0f * 0.6f;
    const float g = float(colourGreen(object.colour)) / 255.0f * 0.6f;
    const float b = float(colourBlue(object.colour)) / 255.0f * 0.6f;
    out.str("plastic = s.newMaterial( \"standard\", [ \"ka\", vector3( ")
        .fixed(r, 3)
        .str(", ")
        .fixed(g, 3)
        .str(", ")
        .fixed(b, 3)
        .str(" ), \"kc\", vector3( 0.5, 0.5, 0.5 ), \"kd\", 0.5, \"km\", 0.1 ] )\n");
    out.str("s.materialBegin( plastic )\n");
    out.str("p = vector3array()\n");
    out.str("p.setSize( 4 * 4 )\n");
    // One point array per object, refilled for each surface.
    // Each surface assembled in one record: 16 lines
    // "p.set(k,vector3(x, y, -z))", then the object line.
    static constexpr char kObjectLine[] =
        "s.addObject( s.newObject( \"bspline\",[\"size\",4,4,\"step\",BezierStep(), BezierStep(), "
        "\"basis\",BezierBasis(), BezierBasis(), \"points\",p,\"subdivision\",2,2] ) )\n\n";
    // The 24 is the fixed text of one line at its longest: 6 for "p.set(", 2 digits of k, 9 for
    // ",vector3(", 4 for the two separators and 3 for the end. The put calls are given no end of
    // buffer, so longer text here needs a larger count.
    char record[sizeof kObjectLine + 16 * (24 + 3 * TextOut::kMaxFloatFixedChars)];
    for (const auto& surface : object.surfaces) {
        // The object is const here, so its nets must have been prepared since the last change;
        // exportLightflowFile sees to that.
        const BezierNet net = object.buildBezierNet(*surface);
        char* p = record;
        for (int k = 0; k < 16; ++k) {
            p = TextOut::putLiteral(p, "p.set(");
            p = TextOut::putInteger(p, k);
            p = TextOut::putLiteral(p, ",vector3(");
            p = TextOut::putFloatFixed<3>(p, net.p[3 * k]);
            p = TextOut::putLiteral(p, ", ");
            p = TextOut::putFloatFixed<3>(p, net.p[3 * k + 1]);
            p = TextOut::putLiteral(p, ", ");
            p = TextOut::putFloatFixed<3>(p, -net.p[3 * k + 2]);
            p = TextOut::putLiteral(p, "))\n");
        }
        p = TextOut::putLiteral(p, kObjectLine);
        // The length comes from the write position, as the record is not closed with a terminator.
        out.str(std::string_view(record, size_t(p - record)));
        // Each surface ends on a whole line, so a streamed export can pass it on before the next
        // one is built.
        out.flushLines();
    }
    out.str("del p\n");
    out.str("s.materialEnd()\n");
    out.str("\n");
}

void writeLightflowScript(TextOut& out, const CQuonDoc& doc, const std::string& imageTitle)
{
    out.str("#! /usr/bin/env python\n\n");
    out.str("from lightflowPM import *\n\n");
    out.str("s = scene()\n\n");
    if (doc.lights.empty()) {
        writeDefaultLights(out);
    } else {
        // Every light goes out, exported or not.
        for (const auto& light : doc.lights)
            writeLightflowLight(out, *light);
    }
    for (const auto& object : doc.objects)
        writeLightflowObject(out, *object);
    out.str("saver = s.newImager( \"tga-saver\", [ \"file\", \"")
        .str(pythonStringBody(imageTitle))
        .str(".tga\" ] )\n\n");
    out.str("s.imagerBegin( saver )\n\n");
    // The script's `camera` variable is set here, between the imager calls, and must exist before
    // the render line uses it.
    writeCamera(out, doc.viewCameras[kExportCameraWindow]);
    out.str("s.imagerEnd()\n\n");
    out.str("s.render( camera, ")
        .integer(kLightflowImageWidth)
        .str(", ")
        .integer(kLightflowImageHeight)
        .str(" )\n");
}

// Holds the whole script in memory and, unlike exportLightflowFile, prepares no nets; the caller
// must have done so.
std::string lightflowScriptText(const CQuonDoc& doc, const std::string& imageTitle)
{
    TextOut out;
    writeLightflowScript(out, doc, imageTitle);
    return std::move(out.text);
}

std::string lightflowImageTitle(const std::string& scriptPath)
{
    if (scriptPath == kStandardOutputName)
        return "scene";
    const size_t slash = scriptPath.find_last_of('/');
    std::string name = slash == std::string::npos ? scriptPath : scriptPath.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    // Only the last extension goes: "scene.old.py" gives "scene.old". A dot in first place is
    // kept, so ".py" stays ".py" and the name does not become empty.
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

bool exportLightflowFile(const std::string& path, CQuonDoc& doc, std::string& message)
{
    // Must precede the check, which may build nets from the const objects. A refused export
    // returns before the file is opened.
    prepareExportedNets(doc);
    if (!checkPatchNetsWritable(exportedObjects(doc), message))
        return false;
    const std::string imageTitle = lightflowImageTitle(path);
    // The captures by reference hold because streamExportFile runs the producer before it returns.
    return streamExportFile(
        path, [&doc, &imageTitle](TextOut& out) { writeLightflowScript(out, doc, imageTitle); }, message);
}
