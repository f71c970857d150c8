#include "export/megapov_writer.h"

#include "document/quon_doc.h"
#include "export/export_file.h"
#include "model/writable_numbers.h"

namespace {

void writeStaticPatch(TextOut& out, const CSpatchObj& object, const PatchSurface& surface)
{
    out.str("\tbezier_patch {\n\t\t4,4\n\t\taccuracy 0.01\n");
    writePatchRows(out, object.buildBezierNet(surface));
    out.str("\t}\n");
}

// "a+((b - a)*clock)" for one coordinate, the difference taken in single precision.
void writeMovingCoordinate(TextOut& out, float from, float to)
{
    out.fixed(double(from), 3).str("+(").fixed(double(to - from), 3).str("*clock)");
}

void writeMovingPatch(TextOut& out, const CSpatchObj& object, const PatchSurface& surface,
                      const CSpatchObj& target, const PatchSurface& targetSurface)
{
    const BezierNet from = object.buildBezierNet(surface);
    const BezierNet to = target.buildBezierNet(targetSurface);

    out.str("\tbezier_patch {\n\t\t4,4\n\t\taccuracy 0.01\n");
    for (int row = 0; row < 4; ++row) {
        out.str("\t\t");
        for (int column = 0; column < 4; ++column) {
            const int i = 3 * (4 * row + column);
            out.ch('<');
            writeMovingCoordinate(out, from.p[i], to.p[i]);
            out.str(", ");
            writeMovingCoordinate(out, from.p[i + 1], to.p[i + 1]);
            out.str(", ");
            writeMovingCoordinate(out, from.p[i + 2], to.p[i + 2]);
            out.str("> ");
        }
        out.ch('\n');
    }
    out.str("\t}\n");
}

}  // namespace

bool isMotionBlurred(const CBaseObj& object)
{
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
    const CSpatchObj* target =
        isMotionBlurred(object) ? dynamic_cast<const CSpatchObj*>(object.motionBlurTarget) : nullptr;
    if (target)
        out.str("motion_blur{\n");
    out.str("union{\n");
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
    if (target)
        out.str("}\n");
    out.str("\n");
}

void prepareMegaPovScene(CQuonDoc& doc)
{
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
    if (!checkWritableNumbers(exportedObjects(doc), WrittenGeometry::PatchNets, message))
        return false;
    return streamExportFile(
        path,
        [&doc](TextOut& out) {
            writeMegaPovScene(out, doc, doc.viewCameras[kExportCameraWindow], PovCameraForm::exportForm());
        },
        message);
}
