// The texts of renderer failures: the fixed message first, then which
// renderer, where it was looked for and why it failed.
#pragma once

#include <string>

struct ProcessEnd;

// "<headline>\nRenderer: <name>\nPath: <path>\nReason: <reason>".
std::string rendererFailureText(const std::string& headline, const std::string& name, const std::string& path,
                                const std::string& reason);

// Why a renderer that ran has failed, or "" when its end is no failure: a
// zero exit status, POV-Ray's own status 2 for a render the user stopped
// (when `povExitCodes`), or a signal that only ends a program on request
// (interrupt, hang-up, terminate, kill). The reason names the exit status
// or the signal, followed by errorExcerpt(errorOutput) on the next lines.
std::string rendererEndReason(const ProcessEnd& end, bool povExitCodes, const std::string& errorOutput);

// The line of a program's error output that says what went wrong: the
// first that mentions "error" (in any case) with the indented lines that
// continue it, else the first line that is not blank. "" for no output.
std::string errorExcerpt(const std::string& errorOutput);
