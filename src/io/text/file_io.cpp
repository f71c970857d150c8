#include "io/text/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/text/atomic_file_writer.h"
#include "io/text/shift_jis.h"

namespace {

std::string systemError(const std::string& what, const std::string& path)
{
    return what + " \"" + path + "\": " + std::strerror(errno);
}

}  // namespace

bool readFileBytes(const std::string& path, std::string& bytes, std::string& error)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = systemError("Cannot open", path);
        return false;
    }
    bytes.clear();
    // Regular files are read in one piece into a buffer of their size; the
    // chunked loop still handles pipes and files that grow while being read.
    struct stat st {};
    if (::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        bytes.resize(size_t(st.st_size));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    }
    char chunk[1 << 16];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.append(chunk, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        error = "Cannot read \"" + path + "\"";
        return false;
    }
    return true;
}

bool writeFileAtomic(const std::string& path, std::string_view bytes, std::string& error)
{
    AtomicFileWriter file;
    return file.open(path, error) && file.write(bytes, error) && file.commit(error);
}

bool writeTextFileAtomic(const std::string& path, std::string_view utf8Text, std::string& error)
{
    if (isPlainAscii(utf8Text))
        return writeFileAtomic(path, utf8Text, error);
    return writeFileAtomic(path, utf8ToShiftJis(utf8Text), error);
}

bool readTextFile(const std::string& path, std::string& utf8Text, std::string& error)
{
    std::string bytes;
    if (!readFileBytes(path, bytes, error))
        return false;
    std::string text = shiftJisToUtf8(bytes);
    utf8Text.clear();
    utf8Text.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        utf8Text.push_back(text[i]);
    }
    return true;
}
