// A zip archive written front to back with no seeking, as a stream to a
// file needs it: each entry's local header carries no sizes (bit 3 of its
// flags), its data is deflated as it comes, and a data descriptor
// after the data and the central directory at the end give the sizes and
// checksums. Entries and the archive stay below 4 GiB (no zip64): callers
// check with kZipLimit before they start.
//
// An entry's bytes come in pieces of a few hundred KiB, each made (by the
// caller's code, for the big parts), checksummed and deflated on its own
// by a pool of threads and written in order, with only a few pieces in
// flight. Each piece is deflated alone and ended by a full flush, so the
// pieces join into one stream; the stream is ended by an empty final
// block. A model part of hundreds of MB would otherwise take seconds on
// one core. The bytes do not depend on the number of threads.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "export/mesh_byte_out.h"
#include "export/surface_mesh_workers.h"

class ZipStream {
public:
    static constexpr uint64_t kZipLimit = 0xFFFFFFFFull - (1u << 20);

    // `threads` 0: one per core beside the calling thread.
    explicit ZipStream(MeshByteOut& out, unsigned threads = 0);
    ~ZipStream();
    ZipStream(const ZipStream&) = delete;
    ZipStream& operator=(const ZipStream&) = delete;

    // Starts an entry; `text` then takes its bytes until the next entry or finish().
    void beginEntry(const std::string& name);
    MeshByteOut& text() { return entryText_; }
    // Adds `count` pieces to the entry, after what text() took so far:
    // make(k, bytes) puts piece k's bytes into `bytes` (which comes empty),
    // on the pool's threads, several at once. A piece should be a few
    // hundred KiB at most: one text per thread is held at a time, and a
    // few deflated pieces. make is copied; what it reads must last until
    // finish().
    using PieceMaker = std::function<void(size_t piece, std::string& bytes)>;
    void pieces(size_t count, const PieceMaker& make);
    // Ends the last entry and writes the central directory; false when
    // deflating failed on the way (the output's own failures show in `out`).
    bool finish();

private:
    struct Entry {
        std::string name;
        uint32_t crc = 0;
        uint64_t compressed = 0, size = 0, offset = 0;
    };
    // A piece on its way out, deflated or being made; its buffer is used
    // again for later pieces.
    struct Piece {
        std::unique_ptr<uint8_t[]> deflated;  // untouched beyond what was written
        size_t deflatedRoom = 0, deflatedSize = 0;
        uint64_t size = 0;  // of the text
        uint32_t crc = 0;
        bool ok = false;
        SurfaceMeshWorkers::Ticket done;
    };
    bool takeChunk(std::string_view bytes);
    // Starts the next piece once the one before it in its place is out.
    void start(std::function<void(std::string&)> make);
    void makePiece(Piece& piece, const std::function<void(std::string&)>& make);
    void writeDone(uint64_t keep);
    void endEntry();

    MeshByteOut& out_;
    MeshByteOut entryText_;
    bool open_ = false;
    bool deflateFailed_ = false;
    std::vector<Entry> entries_;
    // Piece k goes through ring_[k % size]: the longer the ring, the
    // longer a slow piece can hold the writing up before the threads idle.
    std::vector<Piece> ring_;
    uint64_t started_ = 0, writtenPieces_ = 0;
    // Texts are only held while they are made and deflated, in buffers
    // kept for the next pieces.
    std::mutex spareLock_;
    std::vector<std::string> spareTexts_;
    uint16_t time_ = 0, date_ = 0;
    // Last, so that its threads stop before what they work on goes.
    SurfaceMeshWorkers workers_;
};
