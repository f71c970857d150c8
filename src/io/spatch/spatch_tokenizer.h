// SpatchTokenizer: white-space separated tokens of an sPatch file held in
// memory, with the numbers parsed in place by std::from_chars. Line numbers
// are worked out only when a message needs one.
#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

class SpatchTokenizer {
public:
    enum class Status { Ok, End, NotNumber, OutOfRange };

    // Starts `start` bytes into the text; lines still count from its beginning.
    explicit SpatchTokenizer(std::string_view text, size_t start = 0)
        : begin_(text.data()), p_(text.data() + start), end_(text.data() + text.size())
    {
    }

    // Any token: a word to check or to skip.
    bool word(std::string_view& token)
    {
        if (!startToken())
            return false;
        const char* q = p_;
        while (q < end_ && !isSpace(*q))
            ++q;
        token = std::string_view(p_, size_t(q - p_));
        p_ = q;
        return true;
    }

    bool integer(int& value)
    {
        if (!startToken())
            return false;
        const char* first = skipPlus();
        const auto r = std::from_chars(first, end_, value);
        return finishNumber(r.ptr, r.ec);
    }

    // A finite float; "inf" and "nan" are refused like any other word.
    bool number(float& value)
    {
        if (!startToken())
            return false;
        const char* first = skipPlus();
        const auto r = std::from_chars(first, end_, value, std::chars_format::general);
        if (r.ec == std::errc() && !std::isfinite(value))
            return finishNumber(first, std::errc::invalid_argument);
        return finishNumber(r.ptr, r.ec);
    }

    // Whether only white space is left.
    bool atEnd()
    {
        skipSpace();
        return p_ == end_;
    }

    Status status() const { return status_; }
    size_t bytesLeft() const { return size_t(end_ - p_); }

    // The token the last call read or failed on, cut short for messages.
    std::string lastToken() const;
    // Line (from 1) of the last token, or of the end of the text.
    int lastLine() const;

    static bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

private:
    bool startToken()
    {
        skipSpace();
        tokenStart_ = p_;
        if (p_ == end_) {
            status_ = Status::End;
            return false;
        }
        status_ = Status::Ok;
        return true;
    }

    // from_chars takes no '+' sign; C's scanf did.
    const char* skipPlus() const
    {
        if (*p_ == '+' && p_ + 1 < end_ && ((p_[1] >= '0' && p_[1] <= '9') || p_[1] == '.'))
            return p_ + 1;
        return p_;
    }

    void skipSpace()
    {
        while (p_ < end_ && isSpace(*p_))
            ++p_;
    }

    // A number must fill its whole token.
    bool finishNumber(const char* stop, std::errc ec)
    {
        const bool wholeToken = stop == end_ || isSpace(*stop);
        if (ec == std::errc() && wholeToken) {
            p_ = stop;
            return true;
        }
        status_ = (ec == std::errc::result_out_of_range && wholeToken) ? Status::OutOfRange
                                                                       : Status::NotNumber;
        while (p_ < end_ && !isSpace(*p_))
            ++p_;
        return false;
    }

    const char* begin_;
    const char* p_;
    const char* end_;
    const char* tokenStart_ = nullptr;
    Status status_ = Status::Ok;
};
