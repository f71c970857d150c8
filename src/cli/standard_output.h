// OUTPUT as standard output: "-", or a name of standard output itself
// (/dev/stdout, /proc/self/fd/1) while that is a pipe or a terminal, which
// cannot be replaced atomically and so is written straight through.
#pragma once

#include <string>

struct OutputFormat;

bool namesStandardOutput(const std::string& path);

// Empty when `format` may go to standard output; otherwise the one-line
// refusal (the binary formats would garble a terminal or a text pipe).
std::string standardOutputRefusal(const OutputFormat& format);
