// The sPatch reader: one pass over the tokens builds the points (grouped by
// layer into objects) and the curves; the links each point lists are kept
// aside and attached once every curve exists, after checking that they match
// the knots exactly, so that a file read never breaks the cage invariants.
#include "io/spatch/spatch_reader.h"

#include <algorithm>
#include <new>
#include <utility>

#include "io/spatch/spatch_tokenizer.h"
#include "io/text/file_io.h"
#include "model/large_buffer.h"

namespace {

// The fewest bytes a record can take (one-character tokens, one separator
// each). A count that needs more than the rest of the file holds is refused
// before anything is reserved for it.
constexpr size_t kMinPointBytesV2 = 12;  // x y z layer invisible links
constexpr size_t kMinPointBytesV1 = 10;  // x y z invisible links
constexpr size_t kMinCurveBytes = 4;     // knots closed
constexpr size_t kMinKnotBytes = 6;      // point smooth weight
constexpr size_t kMinLinkBytes = 4;      // curve knot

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

    bool parse(SpatchReadResult& result, std::string& error);

private:
    struct FileLink {
        int curve;
        int knot;
    };

    bool readHeader();
    bool readPoints();
    bool readCurves();
    bool attachLinks();

    // Reads a count after its keyword; `minRecordBytes` bounds what the rest
    // of the file can back.
    bool readCount(const char* keyword, size_t minRecordBytes, int& count);
    bool readKeyword(const char* keyword, const std::string& mismatch);

    // One-line failures; the tokenizer knows where it stopped.
    bool fail(const std::string& what);
    bool tokenFail(const std::string& field);
    bool failAtPoint(int point, int tokenInRecord, const std::string& what);
    // False once the progress callback cancels, asked every few records.
    bool goOn(int record);

    int pointRecordFixedTokens() const { return version_ == 2 ? 6 : 5; }

    std::string_view text_;
    SpatchTokenizer tok_;
    const int version_;
    const ProgressCallback& progress_;
    std::string error_;

    std::vector<std::unique_ptr<CSpatchObj>> layers_;
    Vector3 boundsMin_, boundsMax_;
    size_t pointsOffset_ = 0;  // where the points' keyword starts, to find records again

    // Per file point: its vertex, layer and number of links.
    LargeVector<PatchVertex*> pointVertex_;
    LargeVector<unsigned char> pointLayer_;
    LargeVector<int> pointLinkCount_;
    LargeVector<FileLink> links_;  // all points' links, in file order

    // Per file curve: the curve (null for a curve without knots) and where
    // its knots start in knots_. Per knot of the file: the knot, its point
    // and whether a link reached it. Flat tables keep the link check from
    // chasing pointers through the cage.
    struct FileCurve {
        SplineCurve* curve;
        size_t firstKnot;
        int knotCount;
    };
    struct FileKnot {
        CurveKnot* knot;
        int point;
        int linked;
    };
    LargeVector<FileCurve> curves_;
    LargeVector<FileKnot> knots_;
};

bool SpatchParser::goOn(int record)
{
    if (!progress_ || record % kRecordsPerProgressCall != 0)
        return true;
    if (progress_(double(text_.size() - tok_.bytesLeft()) / double(text_.size())))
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

bool SpatchParser::readPoints()
{
    pointsOffset_ = text_.size() - tok_.bytesLeft();
    if (!readKeyword("num_points", "the header does not match version " + str(version_)))
        return false;
    int count = 0;
    if (!readCount("num_points", version_ == 2 ? kMinPointBytesV2 : kMinPointBytesV1, count))
        return false;
    pointVertex_.reserve(size_t(count));
    pointLayer_.reserve(size_t(count));
    pointLinkCount_.reserve(size_t(count));
    // A guess that saves regrowing the table for ordinary cages (a point on
    // two to four curves), as far as the rest of the file can back it; the
    // points' link counts decide in the end.
    const size_t pointBytes = size_t(count) * (version_ == 2 ? kMinPointBytesV2 : kMinPointBytesV1);
    const size_t linkRoom = tok_.bytesLeft() > pointBytes ? (tok_.bytesLeft() - pointBytes) / kMinLinkBytes : 0;
    links_.reserve(std::min(size_t(count) * 4, linkRoom));

    for (int i = 0; i < count; ++i) {
        if (!goOn(i))
            return false;
        float x, y, z;
        if (!tok_.number(x)) {
            if (tok_.lastToken() == "num_curves")
                return fail("num_points says " + str(count) + ", but only " + str(i) +
                            " point records come before \"" + tok_.lastToken() + "\"");
            return tokenFail("the x of point " + str(i));
        }
        if (!tok_.number(y))
            return tokenFail("the y of point " + str(i));
        if (!tok_.number(z))
            return tokenFail("the z of point " + str(i));
        int layer = 0;
        if (version_ == 2) {
            if (!tok_.integer(layer))
                return tokenFail("the layer of point " + str(i));
            if (layer < 0 || layer >= kSpatchLayerCount)
                return fail("point " + str(i) + ": layer " + str(layer) + " is outside 0..7");
        }
        int invisible = 0;
        if (!tok_.integer(invisible))
            return tokenFail("the invisible flag of point " + str(i));
        int linkCount = 0;
        if (!tok_.integer(linkCount))
            return tokenFail("the link count of point " + str(i));
        if (linkCount < 0)
            return fail("point " + str(i) + ": link count " + str(linkCount) + " is negative");
        if (size_t(linkCount) > tok_.bytesLeft() / kMinLinkBytes + 1)
            return fail("point " + str(i) + ": link count " + str(linkCount) +
                        " is more than the rest of the file can hold");

        PatchVertex* v = layers_[size_t(layer)]->addVertex(x, y, -z);
        v->visible = invisible == 0 ? 1 : 0;
        v->links.reserve(size_t(linkCount));
        pointVertex_.push_back(v);
        pointLayer_.push_back(static_cast<unsigned char>(layer));
        pointLinkCount_.push_back(linkCount);

        for (int j = 0; j < linkCount; ++j) {
            FileLink link{};
            if (!tok_.integer(link.curve))
                return tokenFail("the curve number of link " + str(j) + " of point " + str(i));
            if (!tok_.integer(link.knot))
                return tokenFail("the knot position of link " + str(j) + " of point " + str(i));
            links_.push_back(link);
        }

        const Vector3 p(x, y, z);
        if (i == 0) {
            boundsMin_ = p;
            boundsMax_ = p;
        } else {
            boundsMin_.set(std::min(boundsMin_.x, x), std::min(boundsMin_.y, y), std::min(boundsMin_.z, z));
            boundsMax_.set(std::max(boundsMax_.x, x), std::max(boundsMax_.y, y), std::max(boundsMax_.z, z));
        }
    }
    return true;
}

bool SpatchParser::readCurves()
{
    const int pointCount = int(pointVertex_.size());
    if (!readKeyword("num_curves", "num_points " + str(pointCount) + " is less than the point records"))
        return false;
    int count = 0;
    if (!readCount("num_curves", kMinCurveBytes, count))
        return false;
    curves_.reserve(size_t(count));
    // Every knot has one link back from its point, in a file that is sound.
    knots_.reserve(std::min(links_.size(), tok_.bytesLeft() / kMinKnotBytes + 1));

    for (int i = 0; i < count; ++i) {
        if (!goOn(i))
            return false;
        int knotCount = 0;
        if (!tok_.integer(knotCount)) {
            if (tok_.lastToken() == "end_patches")
                return fail("num_curves says " + str(count) + ", but only " + str(i) +
                            " curve records come before \"" + tok_.lastToken() + "\"");
            return tokenFail("the knot count of curve " + str(i));
        }
        if (knotCount < 0)
            return fail("curve " + str(i) + ": knot count " + str(knotCount) + " is negative");
        if (size_t(knotCount) > tok_.bytesLeft() / kMinKnotBytes + 1)
            return fail("curve " + str(i) + ": knot count " + str(knotCount) +
                        " is more than the rest of the file can hold");
        int closed = 0;
        if (!tok_.integer(closed))
            return tokenFail("the closed flag of curve " + str(i));

        // A curve lives in the layer of its first knot's point.
        CSpatchObj* owner = nullptr;
        SplineCurve* curve = nullptr;
        int layer = 0;
        for (int j = 0; j < knotCount; ++j) {
            int point = 0;
            if (!tok_.integer(point))
                return tokenFail("the point number of knot " + str(j) + " of curve " + str(i));
            if (point < 0 || point >= pointCount)
                return fail("curve " + str(i) + ", knot " + str(j) + ": point " + str(point) +
                            " is out of range (the file has " + str(pointCount) + " points)");
            const int pointLayer = pointLayer_[size_t(point)];
            if (j == 0) {
                layer = pointLayer;
                owner = layers_[size_t(layer)].get();
                curve = owner->addCurve();
                curve->closed = closed != 0 ? 1 : 0;
                curve->knots.reserve(size_t(knotCount));
            } else if (pointLayer != layer) {
                return fail("curve " + str(i) + ", knot " + str(j) + ": point " + str(point) + " is in layer " +
                            str(pointLayer) + ", but the curve starts in layer " + str(layer));
            }
            int smooth = 0;
            if (!tok_.integer(smooth))
                return tokenFail("the smooth flag of knot " + str(j) + " of curve " + str(i));
            float weight = 0.0f;
            if (!tok_.number(weight))
                return tokenFail("the weight of knot " + str(j) + " of curve " + str(i));
            CurveKnot* knot = owner->addKnot(curve);
            knot->vertex = pointVertex_[size_t(point)];
            knot->peak = smooth == 0 ? 1 : 0;
            knot->weight = weight;
            knots_.push_back({knot, point, 0});
        }
        curves_.push_back({curve, knots_.size() - size_t(knotCount), knotCount});
    }

    std::string_view marker;
    if (!tok_.word(marker))
        return tokenFail("the end marker \"end_patches\"");
    if (looksLikeNumber(marker))
        return fail("\"" + tok_.lastToken() + "\" where \"end_patches\" belongs: num_curves " + str(count) +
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
    size_t next = 0;
    for (size_t p = 0; p < pointVertex_.size(); ++p) {
        PatchVertex* v = pointVertex_[p];
        CSpatchObj* owner = layers_[pointLayer_[p]].get();
        for (int j = 0; j < pointLinkCount_[p]; ++j) {
            const FileLink fl = links_[next++];
            const int where = linkCountToken + 1 + 2 * j;
            if (fl.curve < 0 || fl.curve >= curveCount)
                return failAtPoint(int(p), where,
                                   "link " + str(j) + ": curve " + str(fl.curve) +
                                       " is out of range (the file has " + str(curveCount) + " curves)");
            const FileCurve& fc = curves_[size_t(fl.curve)];
            if (fl.knot < 0 || fl.knot >= fc.knotCount)
                return failAtPoint(int(p), where + 1,
                                   "link " + str(j) + ": knot " + str(fl.knot) + " is out of range for curve " +
                                       str(fl.curve) + ", which has " + str(fc.knotCount) + " knots");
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
        for (int k = 0; k < fc.knotCount; ++k) {
            const FileKnot& fk = knots_[fc.firstKnot + size_t(k)];
            if (!fk.linked)
                return failAtPoint(fk.point, linkCountToken,
                                   "knot " + str(k) + " of curve " + str(c) +
                                       " lies on this point, but the point has no link to it");
        }
    }
    return true;
}

bool SpatchParser::parse(SpatchReadResult& result, std::string& error)
{
    if (!readHeader()) {
        error = error_;
        return false;
    }
    const int objectCount = version_ == 2 ? kSpatchLayerCount : 1;
    for (int i = 0; i < objectCount; ++i)
        layers_.push_back(std::make_unique<CSpatchObj>());
    if (!readPoints() || !readCurves() || !attachLinks()) {
        error = error_;
        return false;
    }
    result.layers = std::move(layers_);
    result.boundsMin = boundsMin_;
    result.boundsMax = boundsMax_;
    result.pointCount = int(pointVertex_.size());
    return true;
}

}  // namespace

const char* const kSpatchReadCancelled = "the read was cancelled";

bool readSpatchFile(std::string_view bytes, int version, SpatchReadResult& result, std::string& error,
                    const ProgressCallback& progress)
{
    result = SpatchReadResult();
    if (version != 1 && version != 2) {
        error = "sPatch version " + str(version) + " cannot be read";
        return false;
    }
    try {
        SpatchParser parser(bytes, version, progress);
        return parser.parse(result, error);
    } catch (const std::bad_alloc&) {
        result = SpatchReadResult();
        error = "the file needs more memory than there is";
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
    bool ok = readRegularFile(
        path, kMaxSpatchFileBytes,
        [&bytes](size_t n) { return bytes.resize(n); },
        size, startOk, error);
    if (ok) {
        why = SpatchPathFault::NotSpatch;
        ok = readSpatchFile(std::string_view(bytes.data(), size), version, result, error, progress);
        if (!ok && error == kSpatchReadCancelled)
            why = SpatchPathFault::Cancelled;
    }
    if (fault)
        *fault = ok ? SpatchPathFault::None : why;
    return ok;
}
