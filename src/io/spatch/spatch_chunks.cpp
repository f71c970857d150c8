#include "io/spatch/spatch_chunks.h"

#include <algorithm>
#include <cstring>
#include <exception>

void SpatchChunk::release()
{
    // Swapped out: clear() would keep the memory.
    std::vector<SpatchPointRecord>().swap(points);
    std::vector<SpatchLink>().swap(links);
    std::vector<SpatchCurveRecord>().swap(curves);
    std::vector<SpatchKnotRecord>().swap(knots);
}

namespace {

// The first token of the next line at or after `at` that is indented by
// exactly one tab, or `to` if there is none before it.
size_t nextRecordLine(std::string_view text, size_t at, size_t to)
{
    const char* data = text.data();
    while (at < to) {
        const void* nl = std::memchr(data + at, '\n', to - at);
        if (!nl)
            return to;
        const size_t line = size_t(static_cast<const char*>(nl) - data) + 1;
        if (line + 1 < to && data[line] == '\t' && !SpatchTokenizer::isSpace(data[line + 1]))
            return line + 1;
        at = line;
    }
    return to;
}

}  // namespace

void splitSpatchRecords(std::string_view text, size_t from, size_t to, size_t chunkBytes, size_t firstChunkBytes,
                        SpatchChunk::Kind kind, std::vector<SpatchChunk>& chunks)
{
    SpatchTokenizer tok(text, from);
    size_t begin = tok.nextTokenOffset();
    if (begin >= to)
        return;
    size_t bytes = std::min(chunkBytes, firstChunkBytes);
    while (begin < to) {
        const size_t end = begin + bytes >= to ? to : nextRecordLine(text, begin + bytes, to);
        bytes = chunkBytes;
        SpatchChunk chunk;
        chunk.kind = kind;
        chunk.begin = begin;
        chunk.end = end;
        chunks.push_back(std::move(chunk));
        begin = end;
    }
}

SpatchChunkParser::SpatchChunkParser(std::string_view text, int version, int pointCount,
                                     std::vector<SpatchChunk>& chunks, unsigned threads)
    : text_(text), version_(version), pointCount_(pointCount), chunks_(chunks), done_(chunks.size(), 0)
{
    // No more threads than runs: a small file starts no idle ones.
    const size_t wanted = std::min(size_t(threads), chunks.size());
    try {
        threads_.reserve(wanted);  // before any thread runs, so that none is left unjoined
        for (size_t i = 0; i < wanted; ++i)
            threads_.emplace_back([this] { work(); });
    } catch (...) {
        // Fewer threads than asked for: those there are do the work.
    }
}

SpatchChunkParser::~SpatchChunkParser()
{
    stopping_ = true;
    for (std::thread& t : threads_)
        t.join();
}

void SpatchChunkParser::waitFor(size_t i)
{
    std::unique_lock<std::mutex> lock(mutex_);
    parsed_.wait(lock, [&] { return done_[i] != 0; });
}

void SpatchChunkParser::work()
{
    for (;;) {
        const size_t i = next_.fetch_add(1);
        if (i >= chunks_.size() || stopping_)
            return;
        try {
            parse(chunks_[i]);
        } catch (const std::exception&) {
            // Out of memory: the run fails, and the reading on one thread
            // reports what it finds.
            chunks_[i].ok = false;
            chunks_[i].release();
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_[i] = 1;
        }
        parsed_.notify_all();
    }
}

void SpatchChunkParser::parse(SpatchChunk& chunk) const
{
    chunk.ok = false;
    SpatchTokenizer tok(text_, chunk.begin);
    SpatchRecordFault fault;
    const size_t bytes = chunk.end - chunk.begin;
    if (chunk.kind == SpatchChunk::Points) {
        // A grid point takes about 60 bytes with its two to four links.
        chunk.points.reserve(bytes / 48 + 1);
        chunk.links.reserve(bytes / 16 + 1);
        const auto addLink = [&chunk](const SpatchLink& link) { chunk.links.push_back(link); };
        while (tok.nextTokenOffset() < chunk.end) {
            if (stopping_)
                return;
            SpatchPointRecord point;
            if (!readPointRecord(tok, version_, point, addLink, fault))
                return;
            chunk.points.push_back(point);
        }
    } else {
        chunk.knots.reserve(bytes / 16 + 1);
        const auto anyPoint = [](int, int) { return true; };  // layers are checked as the cage is built
        const auto addKnot = [&chunk](const SpatchKnotRecord& knot) { chunk.knots.push_back(knot); };
        while (tok.nextTokenOffset() < chunk.end) {
            if (stopping_)
                return;
            SpatchCurveRecord curve;
            if (!readCurveRecord(tok, pointCount_, curve, anyPoint, addKnot, fault))
                return;
            chunk.curves.push_back(curve);
        }
    }
    chunk.ok = tok.nextTokenOffset() == chunk.end;
}
