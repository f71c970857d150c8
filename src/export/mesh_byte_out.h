// Bytes of a mesh file gathered in a buffer and handed on in big chunks,
// so that a writer can put out one number at a time without a call into
// the file per number, and never holds the whole file.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

class MeshByteOut {
public:
    // `sink` takes each chunk; false stops the writing (see failed()).
    using Sink = std::function<bool(std::string_view)>;
    static constexpr size_t kChunkBytes = 1 << 20;

    explicit MeshByteOut(Sink sink) : sink_(std::move(sink)) { buffer_.reserve(kChunkBytes + 256); }
    MeshByteOut(const MeshByteOut&) = delete;
    MeshByteOut& operator=(const MeshByteOut&) = delete;

    void bytes(std::string_view b)
    {
        buffer_.append(b);
        if (buffer_.size() >= kChunkBytes)
            flush();
    }
    void text(std::string_view t) { bytes(t); }
    // Little-endian, as every binary mesh format has them.
    void u16(uint16_t v) { raw(&v, 2); }
    void u32(uint32_t v) { raw(&v, 4); }
    void f32(float v) { raw(&v, 4); }
    void zeros(size_t n) { buffer_.append(n, '\0'); }
    // Shortest text that reads back as the same float.
    void number(float v);
    void number(uint32_t v);

    // Hands on what is left; false when the sink failed at any point.
    bool flush();
    bool failed() const { return failed_; }
    uint64_t written() const { return written_ + buffer_.size(); }

private:
    void raw(const void* p, size_t n)
    {
        static_assert(sizeof(float) == 4, "IEEE single precision floats");
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the mesh writers put out numbers in the machine's byte order, which must be little-endian"
#endif
        buffer_.append(static_cast<const char*>(p), n);
        if (buffer_.size() >= kChunkBytes)
            flush();
    }

    Sink sink_;
    std::string buffer_;
    uint64_t written_ = 0;
    bool failed_ = false;
};
