// Renderer failure texts and the excerpt of a renderer's error output.
#include "render/renderer_report.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstring>
#include <vector>

#include "render/process_launcher.h"

namespace {

constexpr int kPovUserAbort = 2;
constexpr size_t kContinuationLines = 3;

// Splits at line feeds and drops one carriage return before each. Empty lines in the middle are
// kept, but a final line feed adds no extra line: "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// True for an empty line as well. The unsigned char parameter matters: isspace is undefined for
// the negative values that bytes above 127 have where char is signed.
bool isBlank(const std::string& line)
{
    return std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool mentionsError(std::string line)
{
    std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return line.find("error") != std::string::npos;
}

// An indented line that holds only spaces does not count, so it ends an excerpt.
bool continuesLine(const std::string& line)
{
    return !line.empty() && (line[0] == ' ' || line[0] == '\t') && !isBlank(line);
}

}  // namespace

std::string rendererFailureText(const std::string& headline, const std::string& name, const std::string& path,
                                const std::string& reason)
{
    return headline + "\nRenderer: " + name + "\nPath: " + path + "\nReason: " + reason;
}

std::string errorExcerpt(const std::string& errorOutput)
{
    const std::vector<std::string> lines = linesOf(errorOutput);
    auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return mentionsError(l); });
    // Second choice for programs that describe a failure without the word "error", for instance
    // "cannot open scene".
    if (first == lines.end())
        first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !isBlank(l); });
    if (first == lines.end())
        return {};
    std::string excerpt = *first;
    size_t added = 0;
    // Stops at the first line that is blank or not indented, and after three lines at the latest,
    // so that a long log does not flood the message. "Parse Error: x", "  a", "  b", "c" gives the
    // first three lines.
    for (auto it = first + 1; it != lines.end() && added < kContinuationLines && continuesLine(*it); ++it, ++added)
        excerpt += "\n" + *it;
    return excerpt;
}

std::string rendererEndReason(const ProcessEnd& end, bool povExitCodes, const std::string& errorOutput)
{
    std::string reason;
    if (end.exited) {
        // Status 2 is excused only with povExitCodes set; from another renderer it is reported as
        // "exit status 2".
        if (end.exitStatus == 0 || (povExitCodes && end.exitStatus == kPovUserAbort))
            return {};
        reason = "exit status " + std::to_string(end.exitStatus);
    } else {
        const int s = end.signal;
        // Other signals are failures: a segmentation fault, signal 11 on Linux, gives "ended by
        // signal 11 (Segmentation fault)".
        if (s == SIGINT || s == SIGHUP || s == SIGTERM || s == SIGKILL)
            return {};
        reason = "ended by signal " + std::to_string(s) + " (" + strsignal(s) + ")";
    }
    // The reason stands even when the renderer wrote nothing; the excerpt only adds to it.
    const std::string excerpt = errorExcerpt(errorOutput);
    return excerpt.empty() ? reason : reason + "\n" + excerpt;
}
