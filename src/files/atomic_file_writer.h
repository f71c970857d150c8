// Writing a file so that a reader never sees it half written: the bytes go
// to a temporary file beside the target, which replaces the target only when
// everything was written. A writer dropped before commit() removes its
// temporary file and leaves any earlier file as it was.
#pragma once

#include <string>
#include <string_view>

#include "files/text_out.h"

class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    ~AtomicFileWriter();

    // Creates the temporary file for `path`. Symbolic links are written
    // through: the file at the end of the chain is replaced (or created,
    // when the chain ends on a missing name). Refuses a chain that loops
    // and anything that is not a regular file (a folder, a device, a FIFO).
    // False with a message in `error`.
    bool open(const std::string& path, std::string& error);
    // Appends bytes; after a failure every later call fails too, with the
    // first message.
    bool write(std::string_view bytes, std::string& error);
    // Closes the temporary file and renames it over the target.
    bool commit(std::string& error);

private:
    void discard();

    int fd_ = -1;
    std::string path_;
    std::string tmpPath_;
    std::string failure_;
    int watchEntry_ = -1;  // in the list of files removed on a fatal signal
};

// A text file written while it is produced: the producer appends UTF-8 to
// text(), calls flushLines() now and then, and the complete lines go out as
// Shift-JIS once a chunk has gathered (a character is never cut in two, since
// only whole lines are converted). Atomic like AtomicFileWriter.
// The producer may as well call text().flushLines(): the text is attached
// to the file as its sink.
class StreamingTextFile final : private TextSink {
public:
    static constexpr size_t kChunkBytes = 256 * 1024;

    StreamingTextFile()
    {
        buffer_.text.reserve(kChunkBytes + kChunkBytes / 4);
        buffer_.attachSink(this, kChunkBytes);
    }
    StreamingTextFile(const StreamingTextFile&) = delete;
    StreamingTextFile& operator=(const StreamingTextFile&) = delete;

    bool open(const std::string& path, std::string& error) { return file_.open(path, error); }
    TextOut& text() { return buffer_; }
    // Writes out the complete lines once at least kChunkBytes have gathered.
    void flushLines() { buffer_.flushLines(); }
    // Writes the rest and replaces the target.
    bool commit(std::string& error);

private:
    void takeCompleteLines(std::string& text) override;
    void writeConverted(std::string_view utf8);

    AtomicFileWriter file_;
    TextOut buffer_;
    std::string error_;  // the first write failure, reported by commit()
};
