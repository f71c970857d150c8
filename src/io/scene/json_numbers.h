// The form of a number as JSON writes one, checked from its text before it
// is converted: the scene reader refuses what JSON does not allow ("007",
// "1.", "+1") and reads a number too small for a float as the float it
// rounds to.
#pragma once

#include <string_view>

enum class JsonNumberForm { None, Number, LeadingZero };

// Where `raw` stands in JSON's grammar of numbers:
// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
JsonNumberForm jsonNumberForm(std::string_view raw);

// Whether a number of JSON's form, one no double can hold, lies below one
// in size.
bool jsonNumberBelowOne(std::string_view raw);
