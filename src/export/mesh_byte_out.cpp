#include "export/mesh_byte_out.h"

#include <charconv>

#include "export/mesh_array.h"

void MeshByteOut::number(float v)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    bytes(std::string_view(text, size_t(end - text)));
}

void MeshByteOut::number(uint32_t v)
{
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    bytes(std::string_view(text, size_t(end - text)));
}

void MeshByteOut::hand(std::string_view chunk)
{
    if (!failed_ && !chunk.empty() && !sink_(chunk))
        failed_ = true;
    written_ += chunk.size();
}

bool MeshByteOut::flush()
{
    hand(std::string_view(buffer_.get(), used_));
    used_ = 0;
    return !failed_;
}

void MeshByteOut::spent(const void* data, size_t bytes)
{
    // What was copied into the buffer no longer needs the array; what
    // went on by itself has been taken by the sink.
    if (dropSpent_)
        dropMeshArrayPages(data, bytes);
}
