#include "io/spatch/spatch_writer.h"

#include <algorithm>

#include "document/quon_doc.h"
#include "io/spatch/spatch_reader.h"
#include "io/text/file_io.h"

namespace {

// Rough bytes per record, so the text buffer grows once or twice at most.
constexpr size_t kPointBytesGuess = 48;
constexpr size_t kLinkBytesGuess = 8;
constexpr size_t kCurveBytesGuess = 8;
constexpr size_t kKnotBytesGuess = 20;

}  // namespace

void writeSpatchText(TextOut& out, const std::vector<CSpatchObj*>& objects)
{
    const size_t written = std::min(objects.size(), size_t(kSpatchLayerCount));

    size_t pointTotal = 0, curveTotal = 0, knotTotal = 0;
    for (size_t k = 0; k < written; ++k) {
        pointTotal += objects[k]->vertices.size();
        curveTotal += objects[k]->curves.size();
        knotTotal += size_t(objects[k]->countKnots());
    }
    out.text.reserve(out.text.size() + 64 + pointTotal * kPointBytesGuess + knotTotal * kLinkBytesGuess +
                     curveTotal * kCurveBytesGuess + knotTotal * kKnotBytesGuess);

    out.str("sPatches\nversion 2\nvisibility FALSE\nselection FALSE\n");
    out.str("num_points ").integer((long long)pointTotal).ch('\n');
    long long curveBase = 0;
    for (size_t k = 0; k < written; ++k) {
        CSpatchObj& obj = *objects[k];
        obj.numberCurves();
        for (const auto& v : obj.vertices) {
            out.ch('\t').fixed6(v->x).ch(' ').fixed6(v->y).ch(' ').fixed6(-v->z).ch('\n');
            out.str("\t\t").integer((long long)k).ch('\n');
            out.str("\t\t").integer(v->visible ? 0 : 1).ch('\n');
            out.str("\t\t").integer((long long)v->links.size()).ch('\n');
            for (const VertexCurveLink& link : v->links)
                out.str("\t\t").integer(curveBase + link.curve->index).ch(' ').integer(link.knot->index).ch('\n');
        }
        curveBase += (long long)obj.curves.size();
    }

    out.ch('\n');
    out.str("num_curves ").integer((long long)curveTotal).ch('\n');
    long long pointBase = 0;
    for (size_t k = 0; k < written; ++k) {
        CSpatchObj& obj = *objects[k];
        obj.numberVertices();
        for (const auto& c : obj.curves) {
            out.ch('\t').integer(c->knotCount()).ch(' ').integer(c->closed).ch('\n');
            for (const auto& knot : c->knots)
                out.str("\t\t")
                    .integer(pointBase + knot->vertex->index)
                    .ch(' ')
                    .integer(knot->peak ? 0 : 1)
                    .ch(' ')
                    .fixed6(knot->weight)
                    .ch('\n');
        }
        pointBase += (long long)obj.vertices.size();
    }
    out.str("end_patches");
}

bool writeSpatchFile(const std::string& path, const std::vector<CSpatchObj*>& objects, std::string& error)
{
    TextOut out;
    writeSpatchText(out, objects);
    return writeTextFileAtomic(path, out.text, error);
}

bool exportSpatchFile(const std::string& path, CQuonDoc& doc, std::string& error)
{
    std::vector<CSpatchObj*> objects;
    for (const auto& o : doc.objects)
        objects.push_back(o.get());
    return writeSpatchFile(path, objects, error);
}
