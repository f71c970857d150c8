// The user guide data/help.html: every link inside the page leads to a
// heading that exists, and every picture it shows is in data/.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "support/test_paths.h"

namespace {

// Collects the first capture group of each match, so the pattern needs one. The set drops repeats:
// a heading linked twice is checked once.
std::set<std::string> matches(const std::string& text, const std::string& pattern)
{
    std::set<std::string> found;
    // The iterator keeps a pointer to the regex, so it must be a named object that outlives the
    // loop.
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1].str());
    return found;
}

TEST(UserGuide, LinksLeadToItsHeadingsAndPicturesExist)
{
    const std::string guide = readWholeFile(std::string(QUON_DATA_DIR) + "/help.html");
    ASSERT_FALSE(guide.empty());
    const std::set<std::string> ids = matches(guide, "id=\"([^\"]+)\"");
    const std::set<std::string> links = matches(guide, "href=\"#([^\"]+)\"");
    // Without this check a pattern that matched nothing would let the loop below pass without
    // testing a link.
    EXPECT_FALSE(links.empty());
    for (const std::string& link : links)
        EXPECT_TRUE(ids.count(link)) << "#" << link << " leads nowhere";
    // Paths are taken relative to the data folder.
    const std::set<std::string> pictures = matches(guide, "src=\"([^\"]+)\"");
    EXPECT_FALSE(pictures.empty());
    for (const std::string& picture : pictures)
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(QUON_DATA_DIR) + "/" + picture)) << picture;
}

}  // namespace
