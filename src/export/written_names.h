// Names as the text writers put them into a line: the cage and scene
// formats know no escape for a control character (a line end would end the
// record early, a NUL ends the name for most readers, ESC and the like
// reach a terminal that shows the file), so each one is written as "_".
#pragma once

#include <string>
#include <string_view>

std::string lineSafeName(std::string_view name);
