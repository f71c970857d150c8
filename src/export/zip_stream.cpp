#include "export/zip_stream.h"

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <algorithm>

namespace {

constexpr uint32_t kLocalHeader = 0x04034b50, kDescriptor = 0x08074b50, kCentralHeader = 0x02014b50,
                   kEndOfDirectory = 0x06054b50;
constexpr uint16_t kVersion = 20, kSizesAfterData = 1u << 3, kUtf8Names = 1u << 11, kDeflated = 8;
// A deflate stream's last block: an empty one marked final, with fixed codes.
constexpr char kFinalBlock[2] = {0x03, 0x00};
constexpr unsigned kMostThreads = 64;
constexpr size_t kTextChunk = 64 * 1024;

// One piece deflated on its own by ISA-L and ended by a full flush, so
// that it ends on a byte boundary, refers to nothing before it, and the
// next piece's blocks can follow. Level 0 (greedy matches, ISA-L's own
// codes) is seven times as fast as zlib's fastest level; its file is a
// seventh bigger. Level 1 is as fast and makes a quarter less, but then
// the file's size no longer pays for the mesh held in memory while it is
// written (an export may take the read's peak plus 1.5 times its file).
bool deflateAlone(const std::string& text, std::unique_ptr<uint8_t[]>& deflated, size_t& room, size_t& size)
{
    size = 0;
    if (text.empty())
        return true;
    // Text that does not compress goes into stored blocks of at most 64 KiB,
    // 5 bytes of header each.
    const size_t bound = text.size() + text.size() / 256 + 1024;
    if (room < bound) {
        deflated.reset(new uint8_t[bound]);  // not zeroed: only what is written is touched
        room = bound;
    }
    isal_zstream zip;
    isal_deflate_stateless_init(&zip);
    zip.level = 0;
    zip.flush = FULL_FLUSH;
    zip.end_of_stream = 0;
    zip.next_in = reinterpret_cast<uint8_t*>(const_cast<char*>(text.data()));
    zip.avail_in = uint32_t(text.size());
    zip.next_out = deflated.get();
    zip.avail_out = uint32_t(room);
    if (isal_deflate_stateless(&zip) != COMP_OK || zip.avail_in != 0)
        return false;
    size = zip.total_out;
    return true;
}

}  // namespace

ZipStream::ZipStream(MeshByteOut& out, unsigned threads)
    : out_(out), entryText_([this](std::string_view bytes) { return takeChunk(bytes); }, kTextChunk),
      // The calling thread makes pieces too while it waits to write one.
      workers_(std::clamp(threads ? threads : machineWorkerThreads(), 1u, kMostThreads))
{
    // Every entry dated 1980-01-01 00:00, the first time a zip can hold, so
    // that the same scene always writes the same bytes.
    time_ = 0;
    date_ = uint16_t((1u << 5) | 1u);
    // Enough pieces on their way that a slow one does not leave the threads
    // idle; once made, a piece holds only its deflated bytes.
    ring_.resize(4 * workers_.threads() + 2);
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
    start([chunk = std::string(bytes)](std::string& text) { text.assign(chunk); });
    return !deflateFailed_;
}

void ZipStream::pieces(size_t count, const PieceMaker& make)
{
    entryText_.flush();  // what came before goes first
    for (size_t k = 0; k < count; ++k)
        start([make, k](std::string& text) { make(k, text); });
}

void ZipStream::start(std::function<void(std::string&)> make)
{
    writeDone(ring_.size() - 1);
    Piece& piece = ring_[started_ % ring_.size()];
    ++started_;
    piece.done = workers_.run(1, [this, &piece, make = std::move(make)](size_t, size_t) { makePiece(piece, make); });
}

// On a worker: the piece's text, its checksum and its deflated bytes.
void ZipStream::makePiece(Piece& piece, const std::function<void(std::string&)>& make)
{
    std::string text;
    {
        std::lock_guard<std::mutex> hold(spareLock_);
        if (!spareTexts_.empty()) {
            text = std::move(spareTexts_.back());
            spareTexts_.pop_back();
        }
    }
    text.clear();
    make(text);
    piece.size = text.size();
    piece.crc = crc32_gzip_refl(0, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    piece.ok = deflateAlone(text, piece.deflated, piece.deflatedRoom, piece.deflatedSize);
    std::lock_guard<std::mutex> hold(spareLock_);
    spareTexts_.push_back(std::move(text));
}

// Writes the finished pieces out in order until at most `keep` are in flight.
void ZipStream::writeDone(uint64_t keep)
{
    while (started_ - writtenPieces_ > keep) {
        Piece& piece = ring_[writtenPieces_ % ring_.size()];
        ++writtenPieces_;
        // Helping may hold the oldest piece up by a piece's time, which the
        // ring's length covers.
        workers_.wait(piece.done);
        piece.done = nullptr;
        deflateFailed_ = deflateFailed_ || !piece.ok;
        Entry& entry = entries_.back();
        entry.crc = uint32_t(crc32_combine(entry.crc, piece.crc, z_off_t(piece.size)));
        entry.size += piece.size;
        entry.compressed += piece.deflatedSize;
        out_.bytes(std::string_view(reinterpret_cast<const char*>(piece.deflated.get()), piece.deflatedSize));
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
    return !deflateFailed_;
}
