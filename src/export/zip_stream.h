// A zip archive written front to back with no seeking, as a stream to a
// file needs it: each entry's local header carries no sizes (bit 3 of its
// flags), its data is deflated by zlib as it comes, and a data descriptor
// after the data and the central directory at the end give the sizes and
// checksums. Entries and the archive stay below 4 GiB (no zip64): callers
// check with kZipLimit before they start.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "export/mesh_byte_out.h"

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
    bool deflateChunk(std::string_view bytes, int flush);
    void endEntry();

    MeshByteOut& out_;
    MeshByteOut entryText_;
    z_stream zip_{};
    bool open_ = false;
    std::vector<Entry> entries_;
    std::string deflated_;
    uint16_t time_ = 0, date_ = 0;
};
