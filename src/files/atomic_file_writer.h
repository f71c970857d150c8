// Writing a file so that a reader never sees it half written: the bytes go
// to a temporary file beside the target, which replaces the target only when
// everything was written. A writer dropped before commit() removes its
// temporary file and leaves any earlier file as it was.
//
// Where the file system offers them, the temporary file has no name until
// the commit (so a process killed outright leaves nothing behind); elsewhere
// it is named for its writer (leftover_files.h), and each write removes from
// its folder the leftovers of writers that are gone.
#pragma once

#include <string>
#include <string_view>

#include "files/text_out.h"

// The name that stands for standard output (the command line's "-"). A
// pipe or a terminal cannot be replaced atomically, so the bytes go out
// as they come; a failure midway leaves what was already written.
constexpr char kStandardOutputName[] = "-";

// Whether a write to `path` may replace what is there (following symbolic
// links as the writer does): false with a one-line reason in `error` for a
// file the user may not write (read-only for this user; for root, one
// without any write permission bit), a folder or anything else that is not
// a regular file. A missing file may be created.
bool mayReplaceFile(const std::string& path, std::string& error);

class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    ~AtomicFileWriter();

    // Creates the temporary file for `path`. Symbolic links are written
    // through: the file at the end of the chain is replaced (or created,
    // when the chain ends on a missing name). Refuses a chain that loops,
    // anything that is not a regular file (a folder, a device, a FIFO) and
    // a file that mayReplaceFile refuses. False with a message in `error`.
    // kStandardOutputName writes to standard output straight through.
    bool open(const std::string& path, std::string& error);
    // Appends bytes; after a failure every later call fails too, with the
    // first message.
    bool write(std::string_view bytes, std::string& error);
    // Closes the temporary file and renames it over the target (an unnamed
    // one is first linked under a temporary name).
    bool commit(std::string& error);

private:
    void discard();
    bool openNamed(const std::string& folder, const std::string& name);
    bool linkUnnamed(std::string& error);

    int fd_ = -1;
    bool unnamed_ = false;   // fd_ is an O_TMPFILE file, tmpPath_ empty until linked
    bool straight_ = false;  // fd_ is a copy of standard output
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
