#include "io/scene/json_numbers.h"

// Where `raw` stands in JSON's grammar of numbers:
// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
JsonNumberForm jsonNumberForm(std::string_view raw)
{
    size_t i = 0;
    const auto digits = [&] {
        const size_t start = i;
        while (i < raw.size() && raw[i] >= '0' && raw[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < raw.size() && raw[i] == '-')
        ++i;
    const size_t whole = i;
    const size_t wholeDigits = digits();
    if (wholeDigits == 0)
        return JsonNumberForm::None;
    if (wholeDigits > 1 && raw[whole] == '0')
        return JsonNumberForm::LeadingZero;
    if (i < raw.size() && raw[i] == '.') {
        ++i;
        if (digits() == 0)
            return JsonNumberForm::None;
    }
    if (i < raw.size() && (raw[i] == 'e' || raw[i] == 'E')) {
        ++i;
        if (i < raw.size() && (raw[i] == '+' || raw[i] == '-'))
            ++i;
        if (digits() == 0)
            return JsonNumberForm::None;
    }
    return i == raw.size() ? JsonNumberForm::Number : JsonNumberForm::None;
}

// Whether a number of JSON's form, one no double can hold, lies below one
// in size: its power of ten, roughly (far beyond a double's either way),
// from the place of its first digit and its exponent.
bool jsonNumberBelowOne(std::string_view raw)
{
    size_t i = raw[0] == '-' ? 1 : 0;
    long long power = 0;
    if (raw[i] != '0') {
        for (; i < raw.size() && raw[i] >= '0' && raw[i] <= '9'; ++i)
            ++power;
    } else if (++i < raw.size() && raw[i] == '.') {
        for (++i; i < raw.size() && raw[i] == '0'; ++i)
            --power;
    }
    const size_t e = raw.find_first_of("eE", i);
    if (e != std::string_view::npos) {
        const bool negative = raw[e + 1] == '-';
        long long exponent = 0;
        for (size_t k = e + 1; k < raw.size(); ++k)
            if (raw[k] >= '0' && raw[k] <= '9' && exponent < 1000000000)
                exponent = exponent * 10 + (raw[k] - '0');
        power += negative ? -exponent : exponent;
    }
    return power < 0;
}
