// SpatchTokenizer: white-space separated tokens of an sPatch file held in
// memory, with the numbers parsed in place (floats by std::from_chars,
// integers by a digit loop). Line numbers are worked out only when a
// message needs one.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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

    // Most tokens of a file are short integers: parsed digit by digit here,
    // which is quicker than the general from_chars.
    bool integer(int& value)
    {
        if (!startToken())
            return false;
        const char* q = p_;
        const bool negative = *q == '-';
        if (negative || *q == '+')
            ++q;
        const char* digits = q;
        uint64_t v = 0;
        while (q < end_ && static_cast<unsigned char>(*q - '0') < 10 && v <= kIntLimit) {
            v = v * 10 + uint64_t(*q - '0');
            ++q;
        }
        if (q == digits)
            return finishNumber(q, std::errc::invalid_argument);
        const bool moreDigits = q < end_ && static_cast<unsigned char>(*q - '0') < 10;
        if (moreDigits || v > kIntLimit + (negative ? 1 : 0)) {
            while (q < end_ && static_cast<unsigned char>(*q - '0') < 10)
                ++q;
            return finishNumber(q, std::errc::result_out_of_range);
        }
        value = negative ? int(-int64_t(v)) : int(v);
        return finishNumber(q, std::errc());
    }

    // A finite float; "inf" and "nan" are refused like any other word.
    bool number(float& value)
    {
        if (!startToken())
            return false;
        if (plainDecimal(value))
            return true;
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
    // Where the next token starts (the end of the text when none is left).
    size_t nextTokenOffset()
    {
        skipSpace();
        return size_t(p_ - begin_);
    }

    // The token the last call read or failed on, cut short for messages.
    std::string lastToken() const;
    // Line (from 1) of the last token, or of the end of the text.
    int lastLine() const;

    static bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

private:
    static constexpr uint64_t kIntLimit = 2147483647;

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

    // The common "-123.456789": up to 15 digits with an optional point. The
    // digits and the power of ten are exact doubles, so their quotient is
    // the correctly rounded double; rounding that to float is correct too
    // unless it lies exactly halfway between two floats, which (like
    // anything unusual) is left to from_chars.
    bool plainDecimal(float& value)
    {
        static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const char* q = p_;
        const bool negative = *q == '-';
        if (negative)
            ++q;
        uint64_t digits = 0;
        int count = 0, decimals = -1;
        for (; q < end_ && count <= 15; ++q) {
            const unsigned d = static_cast<unsigned char>(*q - '0');
            if (d < 10) {
                digits = digits * 10 + d;
                ++count;
                if (decimals >= 0)
                    ++decimals;
            } else if (*q == '.' && decimals < 0) {
                decimals = 0;
            } else {
                break;
            }
        }
        if (count == 0 || count > 15 || (q < end_ && !isSpace(*q)))
            return false;
        const double exact = double(digits) / kPow10[decimals < 0 ? 0 : decimals];
        const float rounded = float(exact);
        if (exact != 0.0 && !(std::fabs(exact) >= 1.1754943508222875e-38))  // below the normal floats
            return false;
        if (double(rounded) != exact) {
            // Halfway: the double's extra 29 bits are exactly 1000...0.
            uint64_t bits;
            std::memcpy(&bits, &exact, sizeof bits);
            if ((bits & 0x1FFFFFFFu) == 0x10000000u)
                return false;
        }
        value = negative ? -rounded : rounded;
        p_ = q;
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
        status_ = (ec == std::errc::result_out_of_range && wholeToken) ? Status::OutOfRange : Status::NotNumber;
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
