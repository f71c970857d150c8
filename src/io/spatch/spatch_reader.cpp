// The sPatch reader: one pass over the tokens builds the points (grouped by
// layer into objects) and the curves; the links each point lists are kept
// aside and attached once every curve exists, after checking that they match
// the knots exactly, so that a file read never breaks the cage invariants.
#include "io/spatch/spatch_reader.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <thread>
#include <utility>

#include "io/spatch/spatch_chunks.h"
#include "io/spatch/spatch_tokenizer.h"
#include "files/file_io.h"
#include "files/parts_on_threads.h"
#include "model/large_buffer.h"

namespace {

constexpr const char* kNeedsMoreMemory = "the file needs more memory than there is";

std::string str(long long v)
{
    return std::to_string(v);
}

bool looksLikeNumber(std::string_view token)
{
    float v;
    const char* first = token.data();
    const char* last = token.data() + token.size();
    if (first < last && *first == '+')
        ++first;
    const auto r = std::from_chars(first, last, v, std::chars_format::general);
    return r.ptr == last && (r.ec == std::errc() || r.ec == std::errc::result_out_of_range);
}

class SpatchParser {
public:
    SpatchParser(std::string_view bytes, int version, const ProgressCallback& progress)
        : text_(bytes), tok_(bytes), version_(version), progress_(progress)
    {
    }

    // Reads the whole file on this thread.
    bool parse(SpatchReadResult& result, std::string& error);

    // Reads the records in runs on other threads. NotTried when the file
    // does not split as expected or any run or record is at fault: then the
    // reading on one thread decides, with its messages.
    enum class Chunked { Read, Failed, NotTried };
    Chunked parseInChunks(SpatchReadResult& result, std::string& error, const SpatchReadTuning& tuning);

private:
    bool readHeader();
    bool readPoints();
    bool readCurves();
    bool readEndMarker(int curveCount);
    bool attachLinks();
    // The runs are done with the text before `offset`.
    void doneWithText(size_t offset);

    // Reads a count after its keyword; `minRecordBytes` bounds what the rest
    // of the file can back.
    bool readCount(const char* keyword, size_t minRecordBytes, int& count);
    bool readKeyword(const char* keyword, const std::string& mismatch);

    // Building the cage from the records, in file order.
    void makeLayers();
    void reservePoints(int count);
    void reserveLinks(int count, size_t bytesLeft);
    void addPoint(int index, const SpatchPointRecord& point);
    void reserveCurves(int count);
    void beginCurve(const SpatchCurveRecord& curve);
    // The first knot's point decides the curve's layer; false when a later
    // knot's point lies in another layer.
    bool knotPoint(int knot, int point);
    void addKnot(const SpatchKnotRecord& knot);
    void endCurve();
    void finish(SpatchReadResult& result);

    // One-line failures; the tokenizer knows where it stopped.
    bool fail(const std::string& what);
    bool tokenFail(const std::string& field);
    bool pointFault(int point, int count, const SpatchRecordFault& fault);
    bool curveFault(int curve, int count, const SpatchRecordFault& fault);
    bool failAtPoint(int point, int tokenInRecord, const std::string& what);
    // False once the progress callback cancels, asked every few records;
    // `at` is how far into the text the reading is.
    bool goOn(int record, size_t at);
    size_t offset() const { return text_.size() - tok_.bytesLeft(); }

    int pointRecordFixedTokens() const { return version_ == 2 ? 6 : 5; }

    std::string_view text_;
    SpatchTokenizer tok_;
    const int version_;
    const ProgressCallback& progress_;
    std::string error_;
    std::function<void(size_t)> textDone_;  // see SpatchReadTuning
    bool textHandedBack_ = false;

    std::vector<std::unique_ptr<CSpatchObj>> layers_;
    Vector3 boundsMin_, boundsMax_;
    size_t pointsOffset_ = 0;  // where the points' keyword starts, to find records again

    // Per file point: its vertex, layer and number of links.
    LargeVector<PatchVertex*> pointVertex_;
    LargeVector<unsigned char> pointLayer_;
    LargeVector<int> pointLinkCount_;
    LargeVector<SpatchLink> links_;  // all points' links, in file order
    // Where attachLinks finds them: links_, or the runs' own lists.
    struct LinkRun {
        const SpatchLink* links;
        size_t count;
    };
    std::vector<LinkRun> linkRuns_;

    // Per file curve: the curve (null for a curve without knots) and where
    // its knots start in knots_; they end where the next curve's begin (16
    // bytes a curve: a big file of two-knot curves has millions). Per knot
    // of the file: the knot, its point and whether a link reached it. Flat
    // tables keep the link check from chasing pointers through the cage.
    struct FileCurve {
        SplineCurve* curve;
        size_t firstKnot;
    };
    int fileKnotCount(size_t curve) const
    {
        const size_t end = curve + 1 < curves_.size() ? curves_[curve + 1].firstKnot : knots_.size();
        return int(end - curves_[curve].firstKnot);
    }
    struct FileKnot {
        CurveKnot* knot;
        int point;
        int linked;
    };
    LargeVector<FileCurve> curves_;
    LargeVector<FileKnot> knots_;

    // The curve being built.
    int curveClosed_ = 0;
    int curveKnotCount_ = 0;
    int curveLayer_ = 0;
    CSpatchObj* curveOwner_ = nullptr;
    SplineCurve* curve_ = nullptr;
};

bool SpatchParser::goOn(int record, size_t at)
{
    if (!progress_ || record % kRecordsPerProgressCall != 0)
        return true;
    if (progress_(double(at) / double(text_.size())))
        return true;
    error_ = kSpatchReadCancelled;
    return false;
}

bool SpatchParser::fail(const std::string& what)
{
    error_ = "line " + str(tok_.lastLine()) + ": " + what;
    return false;
}

bool SpatchParser::tokenFail(const std::string& field)
{
    switch (tok_.status()) {
    case SpatchTokenizer::Status::End:
        error_ = "the file ends early (line " + str(tok_.lastLine()) + "): " + field + " is missing";
        return false;
    case SpatchTokenizer::Status::OutOfRange:
        return fail("\"" + tok_.lastToken() + "\" is out of range for " + field);
    default: return fail("\"" + tok_.lastToken() + "\" is not a number (" + field + ")");
    }
}

bool SpatchParser::readKeyword(const char* keyword, const std::string& mismatch)
{
    std::string_view word;
    if (!tok_.word(word))
        return tokenFail(std::string("the keyword \"") + keyword + "\"");
    // The keyword itself is not checked; a number in its place means the
    // records before it did not match their count.
    if (looksLikeNumber(word))
        return fail("\"" + tok_.lastToken() + "\" where \"" + keyword + "\" belongs: " + mismatch);
    return true;
}

bool SpatchParser::readCount(const char* keyword, size_t minRecordBytes, int& count)
{
    if (!tok_.integer(count))
        return tokenFail(std::string("the count after \"") + keyword + "\"");
    if (count < 0)
        return fail(std::string(keyword) + " " + str(count) + " is negative");
    if (size_t(count) > tok_.bytesLeft() / minRecordBytes + 1)
        return fail(std::string(keyword) + " " + str(count) + " is more than the rest of the file can hold");
    return true;
}

bool SpatchParser::readHeader()
{
    std::string_view word;
    if (!tok_.word(word)) {
        error_ = "the file is empty";
        return false;
    }
    if (word != "sPatches")
        return fail("\"" + tok_.lastToken() + "\" is not \"sPatches\": not an sPatch file");
    if (!tok_.word(word))
        return tokenFail("the keyword \"version\"");
    int version = 0;
    if (!tok_.integer(version))
        return tokenFail("the version number");
    if (version != version_)
        return fail("version " + str(version) + " where version " + str(version_) + " is expected");
    const int skipped = version_ == 2 ? 4 : 2;
    for (int i = 0; i < skipped; ++i)
        if (!tok_.word(word))
            return tokenFail("the header");
    return true;
}

void SpatchParser::makeLayers()
{
    const int objectCount = version_ == 2 ? kSpatchLayerCount : 1;
    for (int i = 0; i < objectCount; ++i)
        layers_.push_back(std::make_unique<CSpatchObj>());
}

void SpatchParser::reservePoints(int count)
{
    pointVertex_.reserve(size_t(count));
    pointLayer_.reserve(size_t(count));
    pointLinkCount_.reserve(size_t(count));
}

void SpatchParser::reserveLinks(int count, size_t bytesLeft)
{
    // A guess that saves regrowing the table for ordinary cages (a point on
    // two to four curves), as far as the rest of the file can back it; the
    // points' link counts decide in the end.
    const size_t pointBytes = size_t(count) * (version_ == 2 ? kMinPointBytesV2 : kMinPointBytesV1);
    const size_t linkRoom = bytesLeft > pointBytes ? (bytesLeft - pointBytes) / kMinLinkBytes : 0;
    links_.reserve(std::min(size_t(count) * 4, linkRoom));
}

void SpatchParser::addPoint(int index, const SpatchPointRecord& point)
{
    PatchVertex* v = layers_[size_t(point.layer)]->addVertex(point.x, point.y, -point.z);
    v->visible = point.invisible == 0 ? 1 : 0;
    v->links.reserve(size_t(point.linkCount));
    pointVertex_.push_back(v);
    pointLayer_.push_back(static_cast<unsigned char>(point.layer));
    pointLinkCount_.push_back(point.linkCount);

    const Vector3 p(point.x, point.y, point.z);
    if (index == 0) {
        boundsMin_ = p;
        boundsMax_ = p;
    } else {
        boundsMin_.set(std::min(boundsMin_.x, p.x), std::min(boundsMin_.y, p.y), std::min(boundsMin_.z, p.z));
        boundsMax_.set(std::max(boundsMax_.x, p.x), std::max(boundsMax_.y, p.y), std::max(boundsMax_.z, p.z));
    }
}

bool SpatchParser::pointFault(int point, int count, const SpatchRecordFault& fault)
{
    using K = SpatchRecordFault;
    const std::string i = str(point);
    switch (fault.kind) {
    case K::X:
        if (tok_.lastToken() == "num_curves")
            return fail("num_points says " + str(count) + ", but only " + i + " point records come before \"" +
                        tok_.lastToken() + "\"");
        return tokenFail("the x of point " + i);
    case K::Y: return tokenFail("the y of point " + i);
    case K::Z: return tokenFail("the z of point " + i);
    case K::Layer: return tokenFail("the layer of point " + i);
    case K::LayerRange: return fail("point " + i + ": layer " + str(fault.value) + " is outside 0..7");
    case K::Invisible: return tokenFail("the invisible flag of point " + i);
    case K::LinkCount: return tokenFail("the link count of point " + i);
    case K::LinkCountNegative: return fail("point " + i + ": link count " + str(fault.value) + " is negative");
    case K::LinkCountTooLarge:
        return fail("point " + i + ": link count " + str(fault.value) + " is more than the rest of the file can hold");
    case K::LinkCurve: return tokenFail("the curve number of link " + str(fault.item) + " of point " + i);
    default: return tokenFail("the knot position of link " + str(fault.item) + " of point " + i);
    }
}

bool SpatchParser::readPoints()
{
    pointsOffset_ = offset();
    if (!readKeyword("num_points", "the header does not match version " + str(version_)))
        return false;
    int count = 0;
    if (!readCount("num_points", version_ == 2 ? kMinPointBytesV2 : kMinPointBytesV1, count))
        return false;
    reservePoints(count);
    reserveLinks(count, tok_.bytesLeft());
    const auto addLink = [this](const SpatchLink& link) { links_.push_back(link); };
    for (int i = 0; i < count; ++i) {
        if (!goOn(i, offset()))
            return false;
        SpatchPointRecord point;
        SpatchRecordFault fault;
        if (!readPointRecord(tok_, version_, point, addLink, fault))
            return pointFault(i, count, fault);
        addPoint(i, point);
    }
    linkRuns_.push_back({links_.data(), links_.size()});
    return true;
}

void SpatchParser::reserveCurves(int count)
{
    curves_.reserve(size_t(count));
    // Every knot has one link back from its point, in a file that is sound.
    size_t links = 0;
    for (const LinkRun& run : linkRuns_)
        links += run.count;
    knots_.reserve(std::min(links, tok_.bytesLeft() / kMinKnotBytes + 1));
}

void SpatchParser::beginCurve(const SpatchCurveRecord& curve)
{
    curveClosed_ = curve.closed;
    curveKnotCount_ = curve.knotCount;
    curveOwner_ = nullptr;
    curve_ = nullptr;
}

bool SpatchParser::knotPoint(int knot, int point)
{
    const int pointLayer = pointLayer_[size_t(point)];
    if (knot == 0) {
        // A curve lives in the layer of its first knot's point.
        curveLayer_ = pointLayer;
        curveOwner_ = layers_[size_t(pointLayer)].get();
        curve_ = curveOwner_->addCurve();
        curve_->closed = curveClosed_ != 0 ? 1 : 0;
        curve_->knots.reserve(size_t(curveKnotCount_));
        return true;
    }
    return pointLayer == curveLayer_;
}

void SpatchParser::addKnot(const SpatchKnotRecord& record)
{
    CurveKnot* knot = curveOwner_->addKnot(curve_);
    knot->vertex = pointVertex_[size_t(record.point)];
    knot->peak = record.smooth == 0 ? 1 : 0;
    knot->weight = record.weight;
    knots_.push_back({knot, record.point, 0});
}

void SpatchParser::endCurve()
{
    curves_.push_back({curve_, knots_.size() - size_t(curveKnotCount_)});
}

bool SpatchParser::curveFault(int curve, int count, const SpatchRecordFault& fault)
{
    using K = SpatchRecordFault;
    const std::string i = str(curve), j = str(fault.item);
    switch (fault.kind) {
    case K::KnotCount:
        if (tok_.lastToken() == "end_patches")
            return fail("num_curves says " + str(count) + ", but only " + i + " curve records come before \"" +
                        tok_.lastToken() + "\"");
        return tokenFail("the knot count of curve " + i);
    case K::KnotCountNegative: return fail("curve " + i + ": knot count " + str(fault.value) + " is negative");
    case K::KnotCountTooLarge:
        return fail("curve " + i + ": knot count " + str(fault.value) + " is more than the rest of the file can hold");
    case K::Closed: return tokenFail("the closed flag of curve " + i);
    case K::KnotPoint: return tokenFail("the point number of knot " + j + " of curve " + i);
    case K::KnotPointRange:
        return fail("curve " + i + ", knot " + j + ": point " + str(fault.value) + " is out of range (the file has " +
                    str(int(pointVertex_.size())) + " points)");
    case K::KnotRefused:
        return fail("curve " + i + ", knot " + j + ": point " + str(fault.value) + " is in layer " +
                    str(pointLayer_[size_t(fault.value)]) + ", but the curve starts in layer " + str(curveLayer_));
    case K::KnotSmooth: return tokenFail("the smooth flag of knot " + j + " of curve " + i);
    default: return tokenFail("the weight of knot " + j + " of curve " + i);
    }
}

bool SpatchParser::readCurves()
{
    const int pointCount = int(pointVertex_.size());
    if (!readKeyword("num_curves", "num_points " + str(pointCount) + " is less than the point records"))
        return false;
    int count = 0;
    if (!readCount("num_curves", kMinCurveBytes, count))
        return false;
    reserveCurves(count);
    SpatchCurveRecord curve{};
    const auto checkPoint = [this, &curve](int knot, int point) {
        if (knot == 0)
            beginCurve(curve);
        return knotPoint(knot, point);
    };
    const auto addRecord = [this](const SpatchKnotRecord& knot) { addKnot(knot); };
    for (int i = 0; i < count; ++i) {
        if (!goOn(i, offset()))
            return false;
        SpatchRecordFault fault;
        if (!readCurveRecord(tok_, pointCount, curve, checkPoint, addRecord, fault))
            return curveFault(i, count, fault);
        if (curve.knotCount == 0)
            beginCurve(curve);
        endCurve();
    }
    return readEndMarker(count);
}

bool SpatchParser::readEndMarker(int curveCount)
{
    std::string_view marker;
    if (!tok_.word(marker))
        return tokenFail("the end marker \"end_patches\"");
    if (looksLikeNumber(marker))
        return fail("\"" + tok_.lastToken() + "\" where \"end_patches\" belongs: num_curves " + str(curveCount) +
                    " is less than the curve records");
    // The whole marker: a file cut inside it is a cut file.
    if (marker != "end_patches")
        return fail("\"" + tok_.lastToken() +
                    "\" where \"end_patches\" belongs: the end marker is cut short or damaged");
    return true;
}

// Reports a problem in a point record; the tokens are walked again from the
// points' start to find its line, which only failures pay for.
bool SpatchParser::failAtPoint(int point, int tokenInRecord, const std::string& what)
{
    SpatchTokenizer again(text_, pointsOffset_);
    std::string_view skip;
    again.word(skip);  // num_points
    again.word(skip);  // the count
    const int fixed = pointRecordFixedTokens();
    for (int p = 0; p < point; ++p)
        for (int t = 0; t < fixed + 2 * pointLinkCount_[size_t(p)]; ++t)
            again.word(skip);
    for (int t = 0; t <= tokenInRecord; ++t)
        again.word(skip);
    error_ = "line " + str(again.lastLine()) + ": point " + str(point) + ": " + what;
    return false;
}

bool SpatchParser::attachLinks()
{
    const int curveCount = int(curves_.size());
    const int linkCountToken = pointRecordFixedTokens() - 1;
    size_t next = 0, run = 0, inRun = 0;
    for (size_t p = 0; p < pointVertex_.size(); ++p) {
        PatchVertex* v = pointVertex_[p];
        CSpatchObj* owner = layers_[pointLayer_[p]].get();
        for (int j = 0; j < pointLinkCount_[p]; ++j, ++next) {
            while (inRun == linkRuns_[run].count) {
                ++run;
                inRun = 0;
            }
            const SpatchLink fl = linkRuns_[run].links[inRun++];
            const int where = linkCountToken + 1 + 2 * j;
            if (fl.curve < 0 || fl.curve >= curveCount)
                return failAtPoint(int(p), where,
                                   "link " + str(j) + ": curve " + str(fl.curve) +
                                       " is out of range (the file has " + str(curveCount) + " curves)");
            const FileCurve& fc = curves_[size_t(fl.curve)];
            const int knotCount = fileKnotCount(size_t(fl.curve));
            if (fl.knot < 0 || fl.knot >= knotCount)
                return failAtPoint(int(p), where + 1,
                                   "link " + str(j) + ": knot " + str(fl.knot) + " is out of range for curve " +
                                       str(fl.curve) + ", which has " + str(knotCount) + " knots");
            FileKnot& fk = knots_[fc.firstKnot + size_t(fl.knot)];
            if (fk.point != int(p))
                return failAtPoint(int(p), where,
                                   "link " + str(j) + ": knot " + str(fl.knot) + " of curve " + str(fl.curve) +
                                       " does not lie on this point");
            if (fk.linked)
                return failAtPoint(int(p), where,
                                   "link " + str(j) + ": knot " + str(fl.knot) + " of curve " + str(fl.curve) +
                                       " is linked twice");
            fk.linked = 1;
            VertexCurveLink& link = owner->addCurveLink(v);
            link.curve = fc.curve;
            link.knot = fk.knot;
        }
    }
    if (next == knots_.size())
        return true;

    // Fewer links than knots: name the first knot nobody links.
    for (int c = 0; c < curveCount; ++c) {
        const FileCurve& fc = curves_[size_t(c)];
        const int knotCount = fileKnotCount(size_t(c));
        for (int k = 0; k < knotCount; ++k) {
            const FileKnot& fk = knots_[fc.firstKnot + size_t(k)];
            if (!fk.linked)
                return failAtPoint(fk.point, linkCountToken,
                                   "knot " + str(k) + " of curve " + str(c) +
                                       " lies on this point, but the point has no link to it");
        }
    }
    return true;
}

void SpatchParser::finish(SpatchReadResult& result)
{
    result.layers = std::move(layers_);
    result.boundsMin = boundsMin_;
    result.boundsMax = boundsMax_;
    result.pointCount = int(pointVertex_.size());
}

bool SpatchParser::parse(SpatchReadResult& result, std::string& error)
{
    if (!readHeader()) {
        error = error_;
        return false;
    }
    makeLayers();
    if (!readPoints() || !readCurves() || !attachLinks()) {
        error = error_;
        return false;
    }
    finish(result);
    return true;
}

void SpatchParser::doneWithText(size_t offset)
{
    if (!textDone_)
        return;
    textDone_(offset);
    textHandedBack_ = true;
}

// How far into the text record `r` of `n` in a run lies, for the progress.
size_t offsetInChunk(const SpatchChunk& chunk, size_t r, size_t n)
{
    return chunk.begin + size_t(double(chunk.end - chunk.begin) * double(r) / double(n));
}

SpatchParser::Chunked SpatchParser::parseInChunks(SpatchReadResult& result, std::string& error,
                                                  const SpatchReadTuning& tuning)
{
    if (!readHeader())
        return Chunked::NotTried;
    textDone_ = tuning.textDone;
    makeLayers();
    pointsOffset_ = offset();
    int pointCount = 0, curveCount = 0;
    if (!readKeyword("num_points", "") ||
        !readCount("num_points", version_ == 2 ? kMinPointBytesV2 : kMinPointBytesV1, pointCount))
        return Chunked::NotTried;
    const size_t pointsFrom = offset();

    // The point records hold numbers only: the first 'n' after them is
    // where "num_curves" begins.
    const void* n = std::memchr(text_.data() + pointsFrom, 'n', text_.size() - pointsFrom);
    if (!n)
        return Chunked::NotTried;
    const size_t pointsTo = size_t(static_cast<const char*>(n) - text_.data());
    if (!SpatchTokenizer::isSpace(text_[pointsTo - 1]))
        return Chunked::NotTried;
    // A count the points' text cannot hold is the one-thread reading's to
    // report; it would also size the tables for nothing.
    const size_t minPointBytes = version_ == 2 ? kMinPointBytesV2 : kMinPointBytesV1;
    if (size_t(pointCount) > (pointsTo - pointsFrom) / minPointBytes + 1)
        return Chunked::NotTried;
    tok_ = SpatchTokenizer(text_, pointsTo);
    if (!readKeyword("num_curves", "") || !readCount("num_curves", kMinCurveBytes, curveCount))
        return Chunked::NotTried;
    const size_t curvesFrom = offset();

    // The curve records end at the end marker, near the end of the file.
    constexpr std::string_view kMarker = "end_patches";
    constexpr size_t kTail = 4096;
    const size_t tailFrom = std::max(curvesFrom, text_.size() > kTail ? text_.size() - kTail : 0);
    const size_t inTail = text_.substr(tailFrom).rfind(kMarker);
    if (inTail == std::string_view::npos)
        return Chunked::NotTried;
    const size_t curvesTo = tailFrom + inTail;
    if (!SpatchTokenizer::isSpace(text_[curvesTo - 1]))
        return Chunked::NotTried;

    const unsigned cores = usableCores();
    const unsigned threads = tuning.threads > 0 ? tuning.threads : std::min(cores, 8u);
    const size_t chunkBytes =
        tuning.chunkBytes > 0 ? tuning.chunkBytes
                              : std::clamp(text_.size() / 64, size_t(256) << 10, size_t(4) << 20);
    std::vector<SpatchChunk> chunks;
    // The first run small: this thread waits for it before it builds anything.
    splitSpatchRecords(text_, pointsFrom, pointsTo, chunkBytes, size_t(64) << 10, SpatchChunk::Points, chunks);
    const size_t pointChunks = chunks.size();
    splitSpatchRecords(text_, curvesFrom, curvesTo, chunkBytes, chunkBytes, SpatchChunk::Curves, chunks);
    SpatchChunkParser parser(text_, version_, pointCount, chunks, threads);
    if (!parser.running())
        return Chunked::NotTried;

    const auto cancelled = [this, &error] {
        error = error_;
        return Chunked::Failed;
    };
    reservePoints(pointCount);
    int point = 0;
    for (size_t c = 0; c < pointChunks; ++c) {
        parser.waitFor(c);
        SpatchChunk& chunk = chunks[c];
        if (!chunk.ok || chunk.points.size() > size_t(pointCount - point))
            return Chunked::NotTried;
        // The links stay in the run's own list until they are attached.
        linkRuns_.push_back({chunk.links.data(), chunk.links.size()});
        for (size_t r = 0; r < chunk.points.size(); ++r, ++point) {
            if (!goOn(point, offsetInChunk(chunk, r, chunk.points.size())))
                return cancelled();
            addPoint(point, chunk.points[r]);
        }
        std::vector<SpatchPointRecord>().swap(chunk.points);
        doneWithText(chunk.end);
    }
    if (point != pointCount)
        return Chunked::NotTried;

    tok_ = SpatchTokenizer(text_, curvesFrom);
    reserveCurves(curveCount);
    int curve = 0;
    for (size_t c = pointChunks; c < chunks.size(); ++c) {
        parser.waitFor(c);
        SpatchChunk& chunk = chunks[c];
        if (!chunk.ok || chunk.curves.size() > size_t(curveCount - curve))
            return Chunked::NotTried;
        const SpatchKnotRecord* knot = chunk.knots.data();
        for (size_t r = 0; r < chunk.curves.size(); ++r, ++curve) {
            if (!goOn(curve, offsetInChunk(chunk, r, chunk.curves.size())))
                return cancelled();
            const SpatchCurveRecord& record = chunk.curves[r];
            beginCurve(record);
            for (int j = 0; j < record.knotCount; ++j, ++knot) {
                if (!knotPoint(j, knot->point))
                    return Chunked::NotTried;
                addKnot(*knot);
            }
            endCurve();
        }
        chunk.release();
        doneWithText(chunk.end);
    }
    if (curve != curveCount)
        return Chunked::NotTried;
    tok_ = SpatchTokenizer(text_, curvesTo);
    if (!readEndMarker(curveCount))
        return Chunked::NotTried;
    // What the links say is checked against the same tables as on one
    // thread, with the same messages; those name the line of a point, which
    // needs the points' text: once that is handed back, the reading on one
    // thread finds the fault again in the text it gets anew.
    if (!attachLinks()) {
        if (textHandedBack_)
            return Chunked::NotTried;
        error = error_;
        return Chunked::Failed;
    }
    finish(result);
    return Chunked::Read;
}

}  // namespace

const char* const kSpatchReadCancelled = "the read was cancelled";

bool readSpatchFile(std::string_view bytes, int version, SpatchReadResult& result, std::string& error,
                    const ProgressCallback& progress)
{
    return readSpatchFile(bytes, version, result, error, progress, SpatchReadTuning());
}

bool readSpatchFile(std::string_view bytes, int version, SpatchReadResult& result, std::string& error,
                    const ProgressCallback& progress, const SpatchReadTuning& tuning)
{
    result = SpatchReadResult();
    if (version != 1 && version != 2) {
        error = "sPatch version " + str(version) + " cannot be read";
        return false;
    }
    try {
        if (tuning.readInParallel)
            *tuning.readInParallel = false;
        bool handedBack = false;
        if (bytes.size() >= tuning.parallelFrom) {
            SpatchReadTuning runs = tuning;
            runs.textDone = nullptr;
            if (tuning.textDone && tuning.textAgain)
                runs.textDone = [&tuning, &handedBack](size_t offset) {
                    handedBack = true;
                    tuning.textDone(offset);
                };
            try {
                SpatchParser parser(bytes, version, progress);
                switch (parser.parseInChunks(result, error, runs)) {
                case SpatchParser::Chunked::Read:
                    if (tuning.readInParallel)
                        *tuning.readInParallel = true;
                    return true;
                case SpatchParser::Chunked::Failed: result = SpatchReadResult(); return false;
                case SpatchParser::Chunked::NotTried: break;
                }
            } catch (const std::bad_alloc&) {
                // The runs' records are held beside the cage; the reading on
                // one thread, which needs less, decides (their memory is
                // given back by now).
            }
        }
        if (handedBack) {
            result = SpatchReadResult();
            if (!tuning.textAgain(bytes, error))
                return false;
        }
        SpatchParser parser(bytes, version, progress);
        return parser.parse(result, error);
    } catch (const std::bad_alloc&) {
        result = SpatchReadResult();
        error = kNeedsMoreMemory;
        return false;
    }
}

namespace {

// Whether the first bytes of a file can begin an sPatch file, so that a big
// file of something else is refused before it is read whole.
bool spatchStartLooksRight(std::string_view start, bool whole, std::string& error)
{
    SpatchTokenizer tok(start);
    std::string_view word;
    if (!tok.word(word))
        return true;  // only white space so far: the whole read decides
    constexpr std::string_view kMagic = "sPatches";
    const bool wordComplete = whole || word.data() + word.size() < start.data() + start.size();
    const bool fits = wordComplete ? word == kMagic : kMagic.substr(0, word.size()) == word;
    if (fits)
        return true;
    error =
        "line " + str(tok.lastLine()) + ": \"" + tok.lastToken() + "\" is not \"sPatches\": not an sPatch file";
    return false;
}

}  // namespace

bool readSpatchPath(const std::string& path, int version, SpatchReadResult& result, std::string& error,
                    SpatchPathFault* fault, const ProgressCallback& progress)
{
    result = SpatchReadResult();
    SpatchPathFault why = SpatchPathFault::CannotRead;
    // Big files are read into huge-page backed memory: far fewer page faults.
    LargeByteBuffer bytes;
    size_t size = 0;
    const auto startOk = [&why](std::string_view start, bool whole, std::string& message) {
        if (spatchStartLooksRight(start, whole, message))
            return true;
        why = SpatchPathFault::NotSpatch;
        return false;
    };
    const auto readWhole = [&](std::string& message) {
        try {
            return readRegularFile(
                path, kMaxSpatchFileBytes, [&bytes](size_t n) { return bytes.resize(n); }, size, startOk, message);
        } catch (const std::bad_alloc&) {
            message = kNeedsMoreMemory;  // no room for the bytes themselves
            return false;
        }
    };
    // The runs give back the pages of text they have built from, which
    // would otherwise lie beside the whole cage at the end of the read. A
    // reading that has to start over reads the file again.
    SpatchReadTuning tuning;
    tuning.textDone = [&bytes](size_t offset) { bytes.dropBefore(offset); };
    tuning.textAgain = [&](std::string_view& text, std::string& message) {
        why = SpatchPathFault::CannotRead;
        if (!readWhole(message))
            return false;
        why = SpatchPathFault::NotSpatch;
        text = std::string_view(bytes.data(), size);
        return true;
    };
    bool ok = readWhole(error);
    if (ok) {
        why = SpatchPathFault::NotSpatch;
        ok = readSpatchFile(std::string_view(bytes.data(), size), version, result, error, progress, tuning);
        if (!ok && error == kSpatchReadCancelled)
            why = SpatchPathFault::Cancelled;
    }
    if (fault)
        *fault = ok ? SpatchPathFault::None : why;
    return ok;
}
