#include "export/mesh_byte_out.h"

#include <charconv>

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

bool MeshByteOut::flush()
{
    if (!failed_ && !buffer_.empty() && !sink_(buffer_))
        failed_ = true;
    written_ += buffer_.size();
    buffer_.clear();
    return !failed_;
}
