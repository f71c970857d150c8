#include "io/spatch/spatch_writer.h"

#include <algorithm>
#include <cstring>

#include "document/quon_doc.h"
#include "io/spatch/spatch_reader.h"
#include "files/atomic_file_writer.h"
#include "model/writable_numbers.h"

namespace {

// Generous bytes per record, so the text buffer is allocated once: running
// past the guess would copy the whole text, while pages reserved and never
// written cost nothing.
constexpr size_t kPointBytesGuess = 64;
constexpr size_t kLinkBytesGuess = 12;
constexpr size_t kCurveBytesGuess = 12;
constexpr size_t kKnotBytesGuess = 28;

// Records are assembled here and reach the TextOut a few kilobytes at a
// time: one append per batch instead of one per number. With a stream, the
// text goes on to the file as it grows instead of gathering in memory.
class RecordBuffer {
public:
    RecordBuffer(TextOut& out, StreamingTextFile* stream) : out_(out), stream_(stream) {}
    ~RecordBuffer() { flush(); }

    // Room for the next record: the longest line below is three numbers.
    void makeRoom()
    {
        if (size_t(buf_ + sizeof buf_ - p_) < kRecordRoom)
            flush();
    }
    void flush()
    {
        out_.text.append(buf_, size_t(p_ - buf_));
        p_ = buf_;
        if (stream_)
            stream_->flushLines();
    }

    template <size_t N>
    RecordBuffer& lit(const char (&s)[N])
    {
        std::memcpy(p_, s, N - 1);
        p_ += N - 1;
        return *this;
    }
    RecordBuffer& integer(long long v)
    {
        p_ = TextOut::putInteger(p_, v);
        return *this;
    }
    RecordBuffer& fixed6(float v)
    {
        p_ = TextOut::putFixed(p_, double(v), 6);
        return *this;
    }

private:
    static constexpr size_t kRecordRoom = 3 * TextOut::kMaxFixedChars + 16;
    TextOut& out_;
    StreamingTextFile* stream_;
    char buf_[16384];
    char* p_ = buf_;
};

// The cage's records lie wherever they were allocated; asking for the
// curves and knots a few vertices ahead hides most of the memory latency.
constexpr size_t kPrefetchAhead = 8;

void prefetchLinkTargets(const CSpatchObj& obj, size_t vertex)
{
    if (vertex >= obj.vertices.size())
        return;
    for (const VertexCurveLink& link : obj.vertices[vertex]->links) {
        __builtin_prefetch(link.curve);
        __builtin_prefetch(link.knot);
    }
}

// The whole file text into `out`; with a stream, into the stream's text,
// which it writes out as it goes.
void writeSpatchRecords(TextOut& out, const std::vector<const CSpatchObj*>& objects, StreamingTextFile* stream)
{
    const size_t written = std::min(objects.size(), size_t(kSpatchLayerCount));

    size_t pointTotal = 0, curveTotal = 0, knotTotal = 0;
    for (size_t k = 0; k < written; ++k) {
        pointTotal += objects[k]->vertices.size();
        curveTotal += objects[k]->curves.size();
        knotTotal += size_t(objects[k]->countKnots());
    }
    if (!stream)
        out.text.reserve(out.text.size() + 64 + pointTotal * kPointBytesGuess + knotTotal * kLinkBytesGuess +
                         curveTotal * kCurveBytesGuess + knotTotal * kKnotBytesGuess);

    RecordBuffer rec(out, stream);
    rec.lit("sPatches\nversion 2\nvisibility FALSE\nselection FALSE\n");
    rec.lit("num_points ").integer((long long)pointTotal).lit("\n");
    long long curveBase = 0;
    for (size_t k = 0; k < written; ++k) {
        const CSpatchObj& obj = *objects[k];
        const size_t vertexCount = obj.vertices.size();
        for (size_t i = 0; i < vertexCount; ++i) {
            const auto& v = obj.vertices[i];
            prefetchLinkTargets(obj, i + kPrefetchAhead);
            rec.makeRoom();
            rec.lit("\t").fixed6(v->x).lit(" ").fixed6(v->y).lit(" ").fixed6(-v->z);
            rec.lit("\n\t\t").integer((long long)k);
            rec.lit("\n\t\t").integer(v->visible ? 0 : 1);
            rec.lit("\n\t\t").integer((long long)v->links.size()).lit("\n");
            for (const VertexCurveLink& link : v->links) {
                rec.makeRoom();
                rec.lit("\t\t")
                    .integer(curveBase + link.curve->index)
                    .lit(" ")
                    .integer(link.knot->index)
                    .lit("\n");
            }
        }
        curveBase += (long long)obj.curves.size();
    }

    rec.lit("\n");
    rec.lit("num_curves ").integer((long long)curveTotal).lit("\n");
    long long pointBase = 0;
    for (size_t k = 0; k < written; ++k) {
        const CSpatchObj& obj = *objects[k];
        for (const auto& c : obj.curves) {
            // Long curves: fetch the vertices a little ahead of their knots.
            const int knotCount = c->knotCount();
            rec.makeRoom();
            rec.lit("\t").integer(c->knotCount()).lit(" ").integer(c->closed).lit("\n");
            for (int j = 0; j < knotCount; ++j) {
                const CurveKnot* knot = c->knotAt(j);
                if (size_t(j) + kPrefetchAhead < size_t(knotCount))
                    __builtin_prefetch(c->knotAt(j + kPrefetchAhead)->vertex);
                rec.makeRoom();
                rec.lit("\t\t").integer(pointBase + knot->vertex->index).lit(" ");
                rec.integer(knot->peak ? 0 : 1).lit(" ").fixed6(knot->weight).lit("\n");
            }
        }
        pointBase += (long long)obj.vertices.size();
    }
    rec.makeRoom();
    rec.lit("end_patches");
}

}  // namespace

void writeSpatchText(TextOut& out, const std::vector<const CSpatchObj*>& objects)
{
    writeSpatchRecords(out, objects, nullptr);
}

bool writeSpatchFile(const std::string& path, const std::vector<const CSpatchObj*>& objects, std::string& error)
{
    if (!checkWritableNumbers(objects, WrittenGeometry::Vertices, error))
        return false;
    StreamingTextFile file;
    if (!file.open(path, error))
        return false;
    writeSpatchRecords(file.text(), objects, &file);
    return file.commit(error);
}

bool exportSpatchFile(const std::string& path, CQuonDoc& doc, std::string& error)
{
    std::vector<const CSpatchObj*> objects;
    for (const auto& o : doc.objects) {
        o->numberVertices();
        o->numberCurves();
        objects.push_back(o.get());
    }
    return writeSpatchFile(path, objects, error);
}
