// Bringing a setting read from outside (quon.ini) into the range its page
// or dialog keeps it in, with a note saying what was changed. The ranges
// themselves are in setting_ranges.h.
#pragma once

#include <string>
#include <vector>

#include "settings/setting_ranges.h"

// Each adds "FIELD VALUE is outside MIN-MAX, USED is used" to `notes` when
// the value had to change. A float that is not a number becomes the minimum.
void clampSetting(int& value, const IntRange& range, const std::string& field, std::vector<std::string>& notes);
void clampSetting(float& value, const FloatRange& range, const std::string& field,
                  std::vector<std::string>& notes);
