#include "cli/output_formats.h"

#include <cctype>

#include "io/spatch/spatch_writer.h"

namespace {

const OutputFormat kFormats[] = {
    {"spt", ".spt", exportSpatchFile},
};

bool endsWithIgnoringCase(const std::string& s, const std::string& tail)
{
    if (s.size() < tail.size())
        return false;
    for (size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) !=
            std::tolower(static_cast<unsigned char>(tail[i])))
            return false;
    return true;
}

}  // namespace

const OutputFormat* findOutputFormatByName(const std::string& name)
{
    for (const OutputFormat& f : kFormats)
        if (name == f.name)
            return &f;
    return nullptr;
}

const OutputFormat* findOutputFormatForPath(const std::string& path)
{
    for (const OutputFormat& f : kFormats)
        if (endsWithIgnoringCase(path, f.extension))
            return &f;
    return nullptr;
}

std::string outputFormatList()
{
    std::string list;
    for (const OutputFormat& f : kFormats) {
        if (!list.empty())
            list += ", ";
        list += std::string(f.name) + " (" + f.extension + ")";
    }
    return list;
}
