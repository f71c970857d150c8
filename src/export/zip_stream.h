// A zip archive written front to back with no seeking, as a stream to a
// file needs it: each entry's local header carries no sizes (bit 3 of its
// flags), its data is deflated by zlib as it comes, and a data descriptor
// after the data and the central directory at the end give the sizes and
// checksums. Entries and the archive stay below 4 GiB (no zip64): callers
// check with kZipLimit before they start.
//
// The data is deflated in chunks on every core at once, each chunk on its
// own (ended by a sync flush, so the chunks join into one stream) with its
// checksum, and written in order: a model part of hundreds of MB would otherwise take
// seconds on one core.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "export/mesh_byte_out.h"
#include "export/surface_mesh_workers.h"

class ZipStream {
public:
    static constexpr uint64_t kZipLimit = 0xFFFFFFFFull - (1u << 20);

    explicit ZipStream(MeshByteOut& out);
    ~ZipStream();
    ZipStream(const ZipStream&) = delete;
    ZipStream& operator=(const ZipStream&) = delete;

    // Starts an entry; `text` then takes its bytes until the next entry or finish().
    void beginEntry(const std::string& name);
    MeshByteOut& text() { return entryText_; }
    // Ends the last entry and writes the central directory; false when
    // zlib failed on the way (the output's own failures show in `out`).
    bool finish();

private:
    struct Entry {
        std::string name;
        uint32_t crc = 0;
        uint64_t compressed = 0, size = 0, offset = 0;
    };
    struct Deflated {
        std::string bytes;
        uint32_t crc = 0;  // of the chunk's input
        uint64_t size = 0;
        bool ok = false;
        SurfaceMeshWorkers::Ticket done;
    };
    bool takeChunk(std::string_view bytes);
    void writeDone(size_t keep);
    void endEntry();

    MeshByteOut& out_;
    MeshByteOut entryText_;
    bool open_ = false;
    bool zlibFailed_ = false;
    std::vector<Entry> entries_;
    std::deque<std::shared_ptr<Deflated>> pending_;  // in the order they go out
    uint16_t time_ = 0, date_ = 0;
    // Last, so that its threads stop before what they work on goes.
    SurfaceMeshWorkers workers_;
};
