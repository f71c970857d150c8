// The order in which the panels' trees list names: letters compared without
// regard to case, names equal in that way ordered by their bytes.
#pragma once

#include <string>

bool nameOrderLess(const std::string& a, const std::string& b);
