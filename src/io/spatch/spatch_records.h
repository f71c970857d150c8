// One point or curve record of an sPatch file read from its tokens, before
// anything is built from it. The reader reads records one after the other;
// the parallel reader reads runs of records on several threads. Both go
// through these functions, so both take the same tokens in the same way and
// stop at the same token for the same fault.
#pragma once

#include "io/spatch/spatch_tokenizer.h"

constexpr int kSpatchLayerCount = 8;

// The fewest bytes a record can take (one-character tokens, one separator
// each). A count that needs more than the rest of the file holds is refused
// before anything is reserved for it.
constexpr size_t kMinPointBytesV2 = 12;  // x y z layer invisible links
constexpr size_t kMinPointBytesV1 = 10;  // x y z invisible links
constexpr size_t kMinCurveBytes = 4;     // knots closed
constexpr size_t kMinKnotBytes = 6;      // point smooth weight
constexpr size_t kMinLinkBytes = 4;      // curve knot

struct SpatchLink {
    int curve;
    int knot;
};

struct SpatchPointRecord {
    float x, y, z;  // as the file has them
    int layer;      // 0 in version 1
    int invisible;
    int linkCount;  // the links follow in the caller's list
};

struct SpatchCurveRecord {
    int knotCount;  // the knots follow in the caller's list
    int closed;
};

struct SpatchKnotRecord {
    int point;
    int smooth;
    float weight;
};

// Where a record read stopped. `item` is the link or knot within the
// record, `value` the number that was refused.
struct SpatchRecordFault {
    enum Kind {
        None,
        X,
        Y,
        Z,
        Layer,
        LayerRange,
        Invisible,
        LinkCount,
        LinkCountNegative,
        LinkCountTooLarge,
        LinkCurve,
        LinkKnot,
        KnotCount,
        KnotCountNegative,
        KnotCountTooLarge,
        Closed,
        KnotPoint,
        KnotPointRange,
        KnotRefused,  // the caller's check of a knot's point said no
        KnotSmooth,
        KnotWeight,
    };
    Kind kind = None;
    int item = 0;
    int value = 0;
};

namespace spatch_records_detail {
inline bool stop(SpatchRecordFault& fault, SpatchRecordFault::Kind kind, int item = 0, int value = 0)
{
    fault = {kind, item, value};
    return false;
}
}  // namespace spatch_records_detail

// Reads "x y z [layer] invisible links (curve knot)*"; each link goes to
// addLink(const SpatchLink&).
template <typename AddLink>
inline bool readPointRecord(SpatchTokenizer& tok, int version, SpatchPointRecord& point, AddLink&& addLink,
                            SpatchRecordFault& fault)
{
    using spatch_records_detail::stop;
    using K = SpatchRecordFault;
    if (!tok.number(point.x))
        return stop(fault, K::X);
    if (!tok.number(point.y))
        return stop(fault, K::Y);
    if (!tok.number(point.z))
        return stop(fault, K::Z);
    point.layer = 0;
    if (version == 2) {
        if (!tok.integer(point.layer))
            return stop(fault, K::Layer);
        if (point.layer < 0 || point.layer >= kSpatchLayerCount)
            return stop(fault, K::LayerRange, 0, point.layer);
    }
    if (!tok.integer(point.invisible))
        return stop(fault, K::Invisible);
    if (!tok.integer(point.linkCount))
        return stop(fault, K::LinkCount);
    if (point.linkCount < 0)
        return stop(fault, K::LinkCountNegative, 0, point.linkCount);
    if (size_t(point.linkCount) > tok.bytesLeft() / kMinLinkBytes + 1)
        return stop(fault, K::LinkCountTooLarge, 0, point.linkCount);
    for (int j = 0; j < point.linkCount; ++j) {
        SpatchLink link;
        if (!tok.integer(link.curve))
            return stop(fault, K::LinkCurve, j);
        if (!tok.integer(link.knot))
            return stop(fault, K::LinkKnot, j);
        addLink(link);
    }
    return true;
}

// Reads "knots closed (point smooth weight)*" of a file with `pointCount`
// points. Each knot's point, once in range, goes to checkPoint(j, point)
// before the rest of the knot is read (false stops the read with
// KnotRefused); each whole knot to addKnot(const SpatchKnotRecord&).
template <typename CheckPoint, typename AddKnot>
inline bool readCurveRecord(SpatchTokenizer& tok, int pointCount, SpatchCurveRecord& curve, CheckPoint&& checkPoint,
                            AddKnot&& addKnot, SpatchRecordFault& fault)
{
    using spatch_records_detail::stop;
    using K = SpatchRecordFault;
    if (!tok.integer(curve.knotCount))
        return stop(fault, K::KnotCount);
    if (curve.knotCount < 0)
        return stop(fault, K::KnotCountNegative, 0, curve.knotCount);
    if (size_t(curve.knotCount) > tok.bytesLeft() / kMinKnotBytes + 1)
        return stop(fault, K::KnotCountTooLarge, 0, curve.knotCount);
    if (!tok.integer(curve.closed))
        return stop(fault, K::Closed);
    for (int j = 0; j < curve.knotCount; ++j) {
        SpatchKnotRecord knot;
        if (!tok.integer(knot.point))
            return stop(fault, K::KnotPoint, j);
        if (knot.point < 0 || knot.point >= pointCount)
            return stop(fault, K::KnotPointRange, j, knot.point);
        if (!checkPoint(j, knot.point))
            return stop(fault, K::KnotRefused, j, knot.point);
        if (!tok.integer(knot.smooth))
            return stop(fault, K::KnotSmooth, j);
        if (!tok.number(knot.weight))
            return stop(fault, K::KnotWeight, j);
        addKnot(knot);
    }
    return true;
}
