/*
 * Writes the scene for MegaPOV, building each patch as one record in a fixed buffer before it goes
 * to the output. A blurred object has its surfaces paired by position with those of its target,
 * and each coordinate becomes a formula in the clock; other surfaces go out as plain numbers.
 * Camera, lights and texture come from the shared POV-Ray functions. The nets of both the objects
 * and their targets must be prepared before any of the writing functions run.
 */
#include "export/megapov_writer.h"

#include "document/quon_doc.h"
#include "export/export_file.h"

namespace {

// The longest record of a patch: its opening lines, four rows of four
// points of three "a+(d*clock)" coordinates, the closing line.
constexpr size_t kMovingCoordinateChars = 2 * TextOut::kMaxFloatFixedChars + 9;
// The 64 covers the opening lines (38 characters) and the closing line (3). A row is two tabs,
// four points and a line end; a point is "<", three coordinates, two separators of 2 and "> ".
// Keep this in step with writeMovingPatch, which fills the buffer without checking bounds.
constexpr size_t kMaxPatchChars = 64 + 4 * (2 + 4 * (1 + 3 * kMovingCoordinateChars + 2 * 2 + 2) + 1);
static_assert(kMaxPatchChars >= 64 + kMaxPatchRowsChars, "a static patch fits as well");

constexpr char kPatchOpening[] = "\tbezier_patch {\n\t\t4,4\n\t\taccuracy 0.01\n";

void writeStaticPatch(TextOut& out, const CSpatchObj& object, const PatchSurface& surface)
{
    char record[kMaxPatchChars];
    char* p = TextOut::putLiteral(record, kPatchOpening);
    p = putPatchRows(p, object.buildBezierNet(surface));
    p = TextOut::putLiteral(p, "\t}\n");
    out.str(std::string_view(record, size_t(p - record)));
}

// "a+((b - a)*clock)" for one coordinate, the difference taken in single precision.
char* putMovingCoordinate(char* out, float from, float to)
{
    out = TextOut::putFloatFixed<3>(out, from);
    out = TextOut::putLiteral(out, "+(");
    // From 1 to 3 this gives "1.000+(2.000*clock)": the start at clock 0, the target at clock 1.
    out = TextOut::putFloatFixed<3>(out, to - from);
    return TextOut::putLiteral(out, "*clock)");
}

void writeMovingPatch(TextOut& out, const CSpatchObj& object, const PatchSurface& surface,
                      const CSpatchObj& target, const PatchSurface& targetSurface)
{
    const BezierNet from = object.buildBezierNet(surface);
    const BezierNet to = target.buildBezierNet(targetSurface);

    char record[kMaxPatchChars];
    char* p = TextOut::putLiteral(record, kPatchOpening);
    for (int row = 0; row < 4; ++row) {
        p = TextOut::putLiteral(p, "\t\t");
        for (int column = 0; column < 4; ++column) {
            // Points lie row by row as x, y, z triples: row 1, column 2 is point 6 and starts at
            // 18.
            const int i = 3 * (4 * row + column);
            *p++ = '<';
            p = putMovingCoordinate(p, from.p[i], to.p[i]);
            p = TextOut::putLiteral(p, ", ");
            p = putMovingCoordinate(p, from.p[i + 1], to.p[i + 1]);
            p = TextOut::putLiteral(p, ", ");
            p = putMovingCoordinate(p, from.p[i + 2], to.p[i + 2]);
            p = TextOut::putLiteral(p, "> ");
        }
        *p++ = '\n';
    }
    p = TextOut::putLiteral(p, "\t}\n");
    out.str(std::string_view(record, size_t(p - record)));
}

}  // namespace

bool isMotionBlurred(const CBaseObj& object)
{
    // Both are needed: a target may stay set while the blur is switched off.
    return object.useMotionBlur && object.motionBlurTarget != nullptr;
}

void writeMegaPovHeader(TextOut& out, const CQuonDoc& doc)
{
    if (doc.settings.megaPovVersion >= 0.4f)
        out.str("#version unofficial MegaPov 0.4;\n\n");
    writePovLights(out, doc);
    out.str("global_settings{\n\tmotion_blur ").integer(kMotionBlurCount).ch(',');
    out.fixed(double(kMotionBlurAmount), 4).str("\n}\n\n");
}

void writeMegaPovObject(TextOut& out, const CSpatchObj& object)
{
    if (!isExported(object))
        return;
    // The cast gives null for a target that is not a CSpatchObj; the object is then written as a
    // still one, without the motion_blur block.
    const CSpatchObj* target =
        isMotionBlurred(object) ? dynamic_cast<const CSpatchObj*>(object.motionBlurTarget) : nullptr;
    if (target)
        out.str("motion_blur{\n");
    out.str("union{\n");
    // Surfaces are matched by index alone. With 6 here and 4 in the target, the first 4 move and
    // the last 2 stay still; surplus target surfaces are ignored.
    const size_t targetCount = target ? target->surfaces.size() : 0;
    for (size_t i = 0; i < object.surfaces.size(); ++i) {
        if (i < targetCount)
            writeMovingPatch(out, object, *object.surfaces[i], *target, *target->surfaces[i]);
        else
            writeStaticPatch(out, object, *object.surfaces[i]);
        out.flushLines();
    }
    writeColourTexture(out, object);
    if (object.noShadow)
        out.str("no_shadow\n");
    out.str("}\n");
    // Closes the motion_blur block around the union, under the same condition that opened it.
    if (target)
        out.str("}\n");
    out.str("\n");
}

void prepareMegaPovScene(CQuonDoc& doc)
{
    // This covers the exported objects only, so the loop below adds the targets. It uses the same
    // tests and cast as writeMegaPovObject, so the targets prepared are the ones that function
    // reads.
    prepareExportedNets(doc);
    for (const auto& object : doc.objects)
        if (isExported(*object) && isMotionBlurred(*object))
            if (auto* target = dynamic_cast<CSpatchObj*>(object->motionBlurTarget))
                target->prepareNets(doc.quadSearchSwitches);
}

void writeMegaPovScene(TextOut& out, const CQuonDoc& doc, const ViewCamera& camera, const PovCameraForm& form)
{
    writePovCamera(out, camera, form);
    writeMegaPovHeader(out, doc);
    for (const auto& object : doc.objects)
        writeMegaPovObject(out, *object);
}

TextOut megaPovSceneText(const CQuonDoc& doc, const ViewCamera& camera, const PovCameraForm& form)
{
    TextOut out;
    writeMegaPovScene(out, doc, camera, form);
    return out;
}

bool exportMegaPovFile(CQuonDoc& doc, const std::string& path, std::string& message)
{
    prepareMegaPovScene(doc);
    if (!checkPatchNetsWritable(exportedObjects(doc), message))
        return false;
    // The scene is written inside the callback, so its text can leave in pieces at each flushLines
    // call.
    return streamExportFile(
        path,
        [&doc](TextOut& out) {
            writeMegaPovScene(out, doc, doc.viewCameras[kExportCameraWindow], PovCameraForm::exportForm());
        },
        message);
}
