#include "export/zip_stream.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr uint32_t kLocalHeader = 0x04034b50, kDescriptor = 0x08074b50, kCentralHeader = 0x02014b50,
                   kEndOfDirectory = 0x06054b50;
constexpr uint16_t kVersion = 20, kSizesAfterData = 1u << 3, kUtf8Names = 1u << 11, kDeflated = 8;

}  // namespace

ZipStream::ZipStream(MeshByteOut& out)
    : out_(out), entryText_([this](std::string_view bytes) { return deflateChunk(bytes, Z_NO_FLUSH); })
{
    // Fast deflate: the model text of a big mesh runs to hundreds of MB.
    if (deflateInit2(&zip_, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // Every entry dated 1980-01-01 00:00, the first time a zip can hold, so
    // that the same scene always writes the same bytes.
    time_ = 0;
    date_ = uint16_t((1u << 5) | 1u);
}

ZipStream::~ZipStream()
{
    deflateEnd(&zip_);
}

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
    deflateReset(&zip_);
    open_ = true;
}

bool ZipStream::deflateChunk(std::string_view bytes, int flush)
{
    Entry& entry = entries_.back();
    if (!bytes.empty())  // crc32 of a null buffer is its starting value, not a step
        entry.crc = uint32_t(crc32(entry.crc, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
    entry.size += bytes.size();
    zip_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zip_.avail_in = uInt(bytes.size());
    deflated_.resize(std::max<size_t>(deflateBound(&zip_, uLong(bytes.size())), 1 << 16));
    int status = Z_OK;
    do {
        zip_.next_out = reinterpret_cast<Bytef*>(deflated_.data());
        zip_.avail_out = uInt(deflated_.size());
        status = deflate(&zip_, flush);
        const size_t made = deflated_.size() - zip_.avail_out;
        entry.compressed += made;
        out_.bytes(std::string_view(deflated_.data(), made));
    } while (zip_.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
    return status != Z_STREAM_ERROR;
}

void ZipStream::endEntry()
{
    if (!open_)
        return;
    entryText_.flush();
    deflateChunk({}, Z_FINISH);
    open_ = false;
    const Entry& entry = entries_.back();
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
    return !entryText_.failed();
}
