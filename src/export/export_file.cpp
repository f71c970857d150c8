/*
 * Picks the objects an export covers, brings their nets up to date, decides whether their numbers
 * can be written and carries the finished text into a file. The order matters: nets are prepared
 * while the document can still be changed, then the check and the producer read it as const.
 * Failures while opening or committing the file come back as false with a message.
 */
#include "export/export_file.h"

#include <cfloat>
#include <cmath>

#include "document/quon_doc.h"
#include "files/atomic_file_writer.h"
#include "files/text_out.h"
#include "model/writable_numbers.h"

bool canExportScene(const CQuonDoc& doc)
{
    return !doc.objects.empty();
}

std::vector<const CSpatchObj*> exportedObjects(const CQuonDoc& doc)
{
    // The pointers are borrowed from the document, so the list is good only while the document
    // keeps those objects.
    std::vector<const CSpatchObj*> result;
    for (const auto& object : doc.objects)
        if (isExported(*object))
            result.push_back(object.get());
    return result;
}

void prepareExportedNets(CQuonDoc& doc)
{
    for (const auto& object : doc.objects)
        if (isExported(*object))
            object->prepareNets(doc.quadSearchSwitches);
}

namespace {

// A quarter of the largest float (exactly: a power of two apart): the sum
// of two such numbers minus a third stays below three quarters of it,
// whatever the rounding. NaN fails the test too.
bool withinQuarter(const Vector3& p)
{
    constexpr float kQuarter = FLT_MAX / 4.0f;
    return std::fabs(p.x) <= kQuarter && std::fabs(p.y) <= kQuarter && std::fabs(p.z) <= kQuarter;
}

bool netInputsWithinQuarter(const CSpatchObj& object)
{
    for (const auto& vertex : object.vertices)
        if (!withinQuarter(*vertex))
            return false;
    for (const auto& curve : object.curves)
        for (int i = 0; i < curve->knotCount(); ++i) {
            const CurveKnot& knot = *curve->knotAt(i);
            if (!withinQuarter(knot.handles[0]) || !withinQuarter(knot.handles[1]))
                return false;
        }
    return true;
}

bool writeFailure(const std::string& error, std::string& message)
{
    message = "The file could not be written.\n" + error;
    return false;
}

}  // namespace

bool checkPatchNetsWritable(const std::vector<const CSpatchObj*>& objects, std::string& message)
{
    // The first object with a far-out number hands the whole list to the full check, whose answer
    // covers every object, so the loop need not go on.
    for (const CSpatchObj* object : objects)
        if (!netInputsWithinQuarter(*object))
            return checkWritableNumbers(objects, WrittenGeometry::PatchNets, message);
    return true;
}

bool streamExportFile(const std::string& path, const ExportTextProducer& produce, std::string& message)
{
    StreamingTextFile file;
    std::string error;
    if (!file.open(path, error))
        return writeFailure(error, message);
    produce(file.text());
    // writeFailure returns false itself, so the `||` only fills in the message when the commit
    // fails.
    return file.commit(error) || writeFailure(error, message);
}
