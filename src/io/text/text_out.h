// TextOut: a growing text buffer with the number formats the file writers
// use. Numbers come out exactly as C's printf would print them ("%0.3f",
// "%d", "%g"), including "-0.000" for negative zero, but without parsing a
// format string for every number.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// Where a TextOut hands on its complete lines while the text is still being
// produced (a file written as it grows, atomic_file_writer.h).
class TextSink {
public:
    // Takes the complete lines at the front of `text` and removes them.
    virtual void takeCompleteLines(std::string& text) = 0;

protected:
    ~TextSink() = default;
};

class TextOut {
public:
    std::string text;

    // A copy is plain text: a sink stays with the TextOut it was attached to.
    TextOut() = default;
    TextOut(const TextOut& other) : text(other.text) {}
    TextOut(TextOut&& other) noexcept : text(std::move(other.text)) {}
    TextOut& operator=(const TextOut& other)
    {
        text = other.text;
        return *this;
    }
    TextOut& operator=(TextOut&& other) noexcept
    {
        text = std::move(other.text);
        return *this;
    }

    // Writers call this between records. With a sink attached, once a chunk
    // has gathered, its complete lines move on to the sink; without one the
    // text simply keeps growing (a text built in memory).
    void flushLines()
    {
        if (sink_ && text.size() >= sinkChunk_)
            sink_->takeCompleteLines(text);
    }
    void attachSink(TextSink* sink, size_t chunkBytes)
    {
        sink_ = sink;
        sinkChunk_ = chunkBytes;
    }

    TextOut& str(std::string_view s)
    {
        text.append(s);
        return *this;
    }
    TextOut& ch(char c)
    {
        text.push_back(c);
        return *this;
    }
    TextOut& integer(long long v);
    TextOut& unsignedInt(unsigned long long v);
    // As "%0.<precision>f" of the value widened to double.
    TextOut& fixed(double v, int precision);
    // As "%g" (six significant digits).
    TextOut& general(double v);
    // As "%f": six decimals.
    TextOut& fixed6(double v) { return fixed(v, 6); }
    // Escape hatch for rare lines: full printf formatting.
    TextOut& printf(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // The same formats written straight into a caller's buffer, for writers
    // that assemble whole records before one append: each writes at `out`
    // and returns the end of what it wrote.
    static constexpr size_t kMaxIntegerChars = 20;
    static char* putInteger(char* out, long long v);
    // Precision 0..kMaxPutPrecision; needs room for kMaxFixedChars.
    static constexpr int kMaxPutPrecision = 9;
    static constexpr size_t kMaxFixedChars = 330;
    static char* putFixed(char* out, double v, int precision);

private:
    TextSink* sink_ = nullptr;
    size_t sinkChunk_ = 0;
};
