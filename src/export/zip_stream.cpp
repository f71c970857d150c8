#include "export/zip_stream.h"

#include <zlib.h>

#include <algorithm>
#include <thread>

namespace {

constexpr uint32_t kLocalHeader = 0x04034b50, kDescriptor = 0x08074b50, kCentralHeader = 0x02014b50,
                   kEndOfDirectory = 0x06054b50;
constexpr uint16_t kVersion = 20, kSizesAfterData = 1u << 3, kUtf8Names = 1u << 11, kDeflated = 8;
// A deflate stream's last block: an empty one marked final, with fixed codes.
constexpr char kFinalBlock[2] = {0x03, 0x00};
// Deflating is most of a 3MF export's time, so it takes every core; the
// bytes do not depend on how many. Small chunks keep what is in flight
// small.
constexpr unsigned kMostThreads = 64;
constexpr size_t kDeflateChunk = 256 * 1024;

// One chunk deflated on its own (fast level, raw stream) and ended by a
// sync flush, so that it ends on a byte boundary and the next chunk's
// blocks can follow it.
std::string deflateAlone(const std::string& input, bool& ok)
{
    z_stream zip{};
    std::string output;
    ok = deflateInit2(&zip, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    if (!ok)
        return output;
    output.resize(deflateBound(&zip, uLong(input.size())) + 16);
    zip.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    zip.avail_in = uInt(input.size());
    zip.next_out = reinterpret_cast<Bytef*>(output.data());
    zip.avail_out = uInt(output.size());
    const int status = deflate(&zip, Z_SYNC_FLUSH);
    ok = status == Z_OK && zip.avail_in == 0 && zip.avail_out > 0;
    output.resize(output.size() - zip.avail_out);
    deflateEnd(&zip);
    return output;
}

}  // namespace

ZipStream::ZipStream(MeshByteOut& out)
    : out_(out), entryText_([this](std::string_view bytes) { return takeChunk(bytes); }, kDeflateChunk),
      workers_(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads))
{
    // Every entry dated 1980-01-01 00:00, the first time a zip can hold, so
    // that the same scene always writes the same bytes.
    time_ = 0;
    date_ = uint16_t((1u << 5) | 1u);
}

ZipStream::~ZipStream() = default;

void ZipStream::beginEntry(const std::string& name)
{
    endEntry();
    Entry entry;
    entry.name = name;
    entry.offset = out_.written();
    entries_.push_back(entry);
    out_.u32(kLocalHeader);
    out_.u16(kVersion);
    out_.u16(kSizesAfterData | kUtf8Names);
    out_.u16(kDeflated);
    out_.u16(time_);
    out_.u16(date_);
    out_.u32(0);  // checksum and sizes follow the data
    out_.u32(0);
    out_.u32(0);
    out_.u16(uint16_t(name.size()));
    out_.u16(0);
    out_.bytes(name);
    open_ = true;
}

bool ZipStream::takeChunk(std::string_view bytes)
{
    auto chunk = std::make_shared<Deflated>();
    chunk->size = bytes.size();
    // The chunk outlives the job: pending_ holds it until it is written.
    Deflated* into = chunk.get();
    chunk->done = workers_.run(1, [into, input = std::string(bytes)](size_t, size_t) mutable {
        into->crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(input.data()), uInt(input.size())));
        into->bytes = deflateAlone(input, into->ok);
        std::string().swap(input);
    });
    pending_.push_back(std::move(chunk));
    writeDone(workers_.threads() + 2);
    return !zlibFailed_;
}

// Writes the finished chunks out in order until at most `keep` are in flight.
void ZipStream::writeDone(size_t keep)
{
    while (pending_.size() > keep) {
        const std::shared_ptr<Deflated> done = pending_.front();
        pending_.pop_front();
        workers_.wait(done->done, false);  // this thread makes the text: it has no time to help
        zlibFailed_ = zlibFailed_ || !done->ok;
        Entry& entry = entries_.back();
        entry.crc = uint32_t(crc32_combine(entry.crc, done->crc, z_off_t(done->size)));
        entry.size += done->size;
        entry.compressed += done->bytes.size();
        out_.bytes(done->bytes);
    }
}

void ZipStream::endEntry()
{
    if (!open_)
        return;
    entryText_.flush();
    writeDone(0);
    out_.bytes(std::string_view(kFinalBlock, sizeof kFinalBlock));
    open_ = false;
    Entry& entry = entries_.back();
    entry.compressed += sizeof kFinalBlock;
    out_.u32(kDescriptor);
    out_.u32(entry.crc);
    out_.u32(uint32_t(entry.compressed));
    out_.u32(uint32_t(entry.size));
}

bool ZipStream::finish()
{
    endEntry();
    const uint64_t directory = out_.written();
    for (const Entry& entry : entries_) {
        out_.u32(kCentralHeader);
        out_.u16(kVersion);
        out_.u16(kVersion);
        out_.u16(kSizesAfterData | kUtf8Names);
        out_.u16(kDeflated);
        out_.u16(time_);
        out_.u16(date_);
        out_.u32(entry.crc);
        out_.u32(uint32_t(entry.compressed));
        out_.u32(uint32_t(entry.size));
        out_.u16(uint16_t(entry.name.size()));
        out_.u16(0);  // extra field
        out_.u16(0);  // comment
        out_.u16(0);  // disk
        out_.u16(0);  // internal attributes
        out_.u32(0);  // external attributes
        out_.u32(uint32_t(entry.offset));
        out_.bytes(entry.name);
    }
    const uint64_t directoryEnd = out_.written();
    out_.u32(kEndOfDirectory);
    out_.u16(0);
    out_.u16(0);
    out_.u16(uint16_t(entries_.size()));
    out_.u16(uint16_t(entries_.size()));
    out_.u32(uint32_t(directoryEnd - directory));
    out_.u32(uint32_t(directory));
    out_.u16(0);
    return !zlibFailed_;
}
