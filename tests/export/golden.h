// Comparing a writer's text with a golden file under tests/export/golden/.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/test_paths.h"

namespace fixtures {

// On a mismatch the text is written beside a scratch folder's copy so it can
// be diffed; QUON_UPDATE_GOLDEN=1 rewrites the golden file instead (review
// the diff before committing it).
inline void expectGolden(const std::string& actual, const std::string& name)
{
    const std::string path = testDataPath("export/golden/" + name);
    if (const char* update = std::getenv("QUON_UPDATE_GOLDEN"); update && *update == '1') {
        writeWholeFile(path, actual);
        return;
    }
    const std::string expected = readWholeFile(path);
    if (actual != expected) {
        const std::string out = makeScratchDir("golden") + "/" + name;
        writeWholeFile(out, actual);
        ADD_FAILURE() << "text differs from " << path << "\n  actual text: " << out;
    }
}

}  // namespace fixtures
