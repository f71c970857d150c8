// Bytes of a mesh file gathered in a buffer and handed on in big chunks,
// so that a writer can put out one number at a time without a call into
// the file per number, and never holds the whole file.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class MeshByteOut {
public:
    // `sink` takes each chunk; false stops the writing (see failed()).
    using Sink = std::function<bool(std::string_view)>;
    static constexpr size_t kChunkBytes = 1 << 20;

    explicit MeshByteOut(Sink sink, size_t chunkBytes = kChunkBytes)
        : sink_(std::move(sink)), chunk_(chunkBytes), buffer_(new char[chunkBytes])
    {
    }
    MeshByteOut(const MeshByteOut&) = delete;
    MeshByteOut& operator=(const MeshByteOut&) = delete;

    // A block as big as the buffer goes on by itself, without a copy.
    void bytes(std::string_view b)
    {
        if (used_ + b.size() > chunk_)
            flush();
        if (b.size() >= chunk_) {
            hand(b);
            return;
        }
        if (b.empty())  // an empty view may have no address, which memcpy must not get
            return;
        std::memcpy(buffer_.get() + used_, b.data(), b.size());
        used_ += b.size();
    }
    void text(std::string_view t) { bytes(t); }
    // Little-endian, as every binary mesh format has them.
    void u16(uint16_t v) { raw(&v, 2); }
    void u32(uint32_t v) { raw(&v, 4); }
    void f32(float v) { raw(&v, 4); }
    // Shortest text that reads back as the same float.
    void number(float v);
    void number(uint32_t v);

    // Lets the writer give back the memory of mesh arrays once written
    // (see spent()): for meshes that are dropped after the file anyway.
    void dropSpentArrays() { dropSpent_ = true; }
    // A part of a mesh array (mesh_array.h) that the writer has put out,
    // as it lies or converted, and will not read again. With dropping
    // allowed its whole huge pages go back to the system at once, and the
    // file's next pages reuse that memory rather than fresh pages.
    void spent(const void* data, size_t bytes);

    // Hands on what is left; false when the sink failed at any point.
    bool flush();
    bool failed() const { return failed_; }
    uint64_t written() const { return written_ + used_; }

private:
    void raw(const void* p, size_t n)
    {
        static_assert(sizeof(float) == 4, "IEEE single precision floats");
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the mesh writers put out numbers in the machine's byte order, which must be little-endian"
#endif
        if (used_ + n > chunk_)
            flush();
        std::memcpy(buffer_.get() + used_, p, n);
        used_ += n;
    }
    void hand(std::string_view chunk);

    Sink sink_;
    size_t chunk_;
    std::unique_ptr<char[]> buffer_;
    size_t used_ = 0;
    uint64_t written_ = 0;
    bool failed_ = false;
    bool dropSpent_ = false;
};
